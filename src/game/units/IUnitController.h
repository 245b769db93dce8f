#pragma once
// IUnitController: the contract of everything that fights on the battlefield (units and bases).
//
// It is a component, so that a unit can be held through Ref<IUnitController> (a unit destroyed
// reads as gone) and its object and transform are at hand. Every object behind it is a
// UnitController; Ref::As<UnitController>() converts one view into the other.
//
// The game's properties become accessor pairs: `playerControlled()` / `SetPlayerControlled`,
// `healthAmount()` / `SetHealthAmount`, `totalHealth()` / `SetTotalHealth`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class IUnitController : public engine::Component {
public:
    /// The side: true for the player's units and base.
    virtual bool playerControlled() const = 0;
    virtual void SetPlayerControlled(bool value) = 0;
    /// Current health; may become negative.
    virtual int healthAmount() const = 0;
    virtual void SetHealthAmount(int value) = 0;
    /// Maximum health: always the authored value (the setter does nothing).
    virtual int totalHealth() const = 0;
    virtual void SetTotalHealth(int value) = 0;

    /// Restores full health and prepares the unit for battle.
    virtual void Init() = 0;
    /// Takes `value` points of damage.
    virtual void TakeHit(int value) = 0;
    /// Runs the death sequence.
    virtual void Death() = 0;
    /// Makes a pooled object ready for reuse.
    virtual void Reset() = 0;
    /// Whether `pos` is close enough to this unit for an attack of reach `range`.
    virtual bool IsInRange(engine::Vector3 pos, float range) const = 0;
};

}  // namespace game
