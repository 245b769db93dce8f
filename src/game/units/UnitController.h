#pragma once
// UnitController: the base of every unit and of the bases. It owns health, the floating bar, the
// hit flash, the death sequence and what a pooled object needs to be used again.
//
// Lifetime of a pooled unit: the units manager takes the object from the pool, calls Reset, sets
// the side, lists it and calls Init (full health, bar hidden). Hits lower the health, show the bar
// and flash the body. On death the unit leaves its side's list at once, stays on the field for
// `secondsToDisappear` seconds, then its visual vanishes and the object goes back to the pool 3 s
// later. A reused object keeps every field that Reset and Init do not touch (`isInitialized` first).
//
// The hit flash and an enemy's coin flight are routines run by the game-wide GameManager, so they go
// on while the unit is hidden or pooled; they hold the unit's renderer only through a Ref.
// Never: caps health (it may go negative), flashes a base, or divides by a maximum health of 0.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/units/HealthBarController.h"
#include "game/units/IUnitController.h"
#include "game/units/UnitState.h"

namespace game {

/// How a kind of unit looks and flashes when hit. Every unit of a kind has the same, so the record
/// is made once with the kind's template and shared by its units.
struct UnitFlashLook {
    /// The body's own material, put back when the unit dies.
    engine::Material originalMaterial;
    engine::Material hitMaterial;
    float durationNormalToHit = 0;
    float durationHitToNormal = 0;
};

class UnitController : public IUnitController {
public:
    /// The seconds between a unit's death and its object's return to the pool, after its visual
    /// has vanished.
    static constexpr float kDespawnDelay = 3.0f;
    /// How long a hit flash holds the hit look between its two blends.
    static constexpr float kFlashHold = 0.2f;

    engine::Ref<HealthBarController> healthBarImage;
    /// Maximum health of this kind of unit (authored; expected positive).
    int _totalHealth = 1;
    UnitState state = UnitState::Static;
    /// Coins for killing this unit when it is an enemy.
    int rewardEnemyKilled = 0;
    /// Seconds from death to the disappearance of the visual.
    float secondsToDisappear = 0;
    /// The child that shows the unit's body.
    engine::Ref<engine::GameObject> visual;
    /// Played when the visual disappears; may be absent.
    engine::Ref<engine::ParticleEffect> smokeFX;
    /// Raised by the death sequence. Run-time listeners are dropped after it is raised.
    engine::InspectorEvent OnDeath;
    /// The renderer whose material flashes.
    engine::Ref<engine::Renderer> skinnedMeshRenderer;
    /// The kind's flash; none reads as the default look (no material, no blend time).
    std::shared_ptr<const UnitFlashLook> flashLook;
    /// One-time set-up of an attacker has run; survives pooling. (Down here, beside the other
    /// flag, so that it takes no word of its own.)
    bool isInitialized = false;

    bool playerControlled() const override { return _playerControlled; }
    void SetPlayerControlled(bool value) override { _playerControlled = value; }
    int healthAmount() const override { return _healthAmount; }
    void SetHealthAmount(int value) override { _healthAmount = value; }
    int totalHealth() const override { return _totalHealth; }
    void SetTotalHealth(int /*value*/) override {}
    const UnitFlashLook& flash() const;

    void Init() override;
    void TakeHit(int value) override;
    void Death() override;
    void Reset() override;
    /// Straight-line distance in three dimensions strictly less than `range`.
    bool IsInRange(engine::Vector3 pos, float range) const override;

    /// The hit flash: blends the renderer's own material toward `hit` and back. Takes copies and a
    /// Ref, so it may outlive the unit.
    static engine::Routine LerpMaterial(engine::Ref<engine::Renderer> renderer, engine::Material original,
                                        engine::Material hit, float durationNormalToHit, float durationHitToNormal);

protected:
    /// Writes the fill (health over maximum) and the text of the bar.
    void ShowHealth();
    void SetHealthBarShown(bool shown);
    /// Whether this object carries a UBaseController (bases do not flash).
    bool IsBase() const;

private:
    bool _playerControlled = false;
    int _healthAmount = 0;
};

}  // namespace game
