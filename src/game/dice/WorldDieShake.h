#pragma once
// WorldDieShake: the look of a die a card has refused. The world die itself goes back to its rest
// at once (its place is the die's state); its body, the child that carries its drawing, stays for
// a moment where the die was refused, shakes there, and then flies home to the die.
// Never: moves the world die or changes what it shows; only its body's place is touched.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class WorldDieShake : public engine::Component {
public:
    /// The shake, then the flight home, in unscaled seconds; how far the shake swings, in world units.
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kFlightSeconds = 0.2f;
    static constexpr float kShakeSwing = 0.5f;

    /// The child that carries the die's drawing.
    engine::Ref<engine::GameObject> body;

    /// The die is refused where it stands now: the body stays there to shake before it flies home.
    void Refused();
    void OnLateUpdate() override;

    bool shaking() const { return _elapsed >= 0; }

private:
    engine::Vector3 _refusedAt;
    float _elapsed = -1;  // since the refusal; < 0 when the body rests on the die
};

}  // namespace game
