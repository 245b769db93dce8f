#pragma once
// IAttackerController: the contract of the fighting units. UnitAttackerController supplies every
// member, and so its four variants have it too; no code reaches a unit through this view. The
// authored statistics read through it never change: their setters do nothing.
#include "engine/core/Ref.h"

namespace game {

class IUnitController;

class IAttackerController {
public:
    virtual ~IAttackerController() = default;

    virtual int attackDamage() const = 0;
    virtual void SetAttackDamage(int value) = 0;
    virtual float attackRange() const = 0;
    virtual void SetAttackRange(float value) = 0;
    virtual float attackSpeed() const = 0;
    virtual void SetAttackSpeed(float value) = 0;
    virtual float movementSpeed() const = 0;
    virtual void SetMovementSpeed(float value) = 0;

    /// The attacking state's check, every frame: back to walking once the target is gone.
    virtual void AttackHandler() = 0;
    /// One blow; called by the attack event of the attack animation.
    virtual void Attack() = 0;
    /// The chasing state's check, every frame: attack once the target is within reach.
    virtual void Chasing() = 0;
    /// The nearest enemy within reach of the search, else the enemy base when near, else none.
    virtual engine::Ref<IUnitController> LookingForEnemy() = 0;
};

}  // namespace game
