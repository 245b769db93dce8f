#pragma once
// UnitMotionLook: makes a fighting unit's body read as alive at phone size. Its body bobs while
// it walks, lunges toward its target at each blow, and each hit it takes throws a spark and a
// floating damage number that rises and fades.
//
// It moves only the body's drawing (the visual child) and its own two looks; the unit's place,
// its agent and every rule stay as they are. Hits are seen as drops of the unit's health between
// frames, so every source of damage (blows, arrows, splashes, cannon balls) shows alike, and a
// blow as the attack behaviour's event having fired since the attack state began.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"

namespace game {

class UnitAttackerController;

class UnitMotionLook : public engine::Component {
public:
    /// How high the body bobs while walking, in world units, and how many steps it takes a second.
    static constexpr float kBobHeight = 0.25f;
    static constexpr float kStepsPerSecond = 3.0f;
    /// How far a blow throws the body toward its target, and for how long.
    static constexpr float kLungeDistance = 0.6f;
    static constexpr float kLungeSeconds = 0.18f;
    /// How long a damage number floats, and how far it rises meanwhile.
    static constexpr float kNumberSeconds = 0.7f;
    static constexpr float kNumberRise = 1.5f;

    /// Set when the look is built, as `visual`; neither changes afterwards (the look remembers
    /// what it saw of them).
    engine::Ref<UnitAttackerController> unit;
    /// The body's drawing, which bobs and lunges.
    engine::Ref<engine::GameObject> visual;

private:
    // What every frame reads, kept together just after the two references every frame follows,
    // so that a frame of the look touches as few of its cache lines as can be.
    engine::Vector3 _visualRest;
    bool _restKnown = false;
    bool _blown = false;     // the attack event had fired at the last frame
    bool _attacked = false;  // the watched attack behaviour's flag, as it last told
    bool _healthKnown = false;
    bool _watching = false;     // signed up with the unit's attack behaviour, which keeps _attacked
    bool _placedAtRest = false;  // the body was last placed at its rest
    std::uint16_t _steps = 0;    // frames of walking, counted round, to find the bob's height
    int _lastHealth = 0;
    float _walked = 0;      // seconds of walking, for the bob's phase
    float _lungeLeft = 0;   // seconds
    float _numberAge = -1;  // seconds since the last hit's number appeared; < 0 when none shows

public:
    /// Thrown at each hit.
    engine::Ref<engine::ParticleEffect> spark;
    /// The last hit's damage, floating up from above the body: shifted on the unit's own object,
    /// and shown only while it floats.
    engine::Ref<engine::WorldText> number;
    /// Where the number starts, in the unit's local space.
    engine::Vector3 numberStart;

    /// How high the body bobs after `walked` seconds of walking, at the walker's `step`-th frame of
    /// walking. The height depends on the seconds alone, and every walker stepping at the game's
    /// fixed frame time passes through the same sums of seconds at the same steps, so the heights
    /// worked out are remembered and shared by all the walkers (`step` only says where to look).
    static float BobHeight(float walked, std::uint16_t step);

    void OnLateUpdate() override;
    /// The unit's attack behaviour tells of each change of its `attacked` flag here.
    void WatchedAttacked(bool attacked) { _attacked = attacked; }

private:
    /// Whether the unit's blow of its current attack has struck: the copy its attack behaviour
    /// keeps current, once this look has signed up with it. A unit finds its attack behaviour
    /// once, when it is first set up, and keeps it for its whole life (pooled lives included).
    bool BlowStruck(const UnitAttackerController& self);
    /// Sets the body's drawing `offset` away from its rest; `atRest` when the offset is the
    /// untouched zero.
    void Place(engine::GameObject& body, engine::Vector3 offset, bool atRest);
    void ShowHit(int damage);
    void FloatNumber(float deltaTime);
};

}  // namespace game
