#pragma once
// UnitAttackerController: the fighting unit. It walks toward the enemy base on its navigation agent,
// looks for the nearest enemy, chases it, and hits it in time with its attack animation; the freeze
// card can stun it, and it can in principle be slowed. Its four variants change only what one
// attack does (Attack).
//
// Each frame (OnUpdate): stun time runs (even while no battle runs); then, unless stunned or the
// battle is not running, the state's handler: Moving searches and heads for the enemy base, Chasing
// attacks once the target is within reach, Attacking goes back to Moving once the target is gone.
// The blow itself comes from the animation: AttackAnimBehaviour raises its event and Attack runs.
//
// Targets are held through Ref: a target destroyed reads as none. A target "is valid" while its
// object is active in the hierarchy, so a dead unit stays valid until it is back in the pool. A
// chase subscribes RemoveTarget to the target's OnDeath (once per chase begun); the listener holds
// the chaser through a Ref, so a chaser that is gone is never called.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/services/AudioSource.h"
#include "game/flow/SceneContextManager.h"
#include "game/units/AttackAnimBehaviour.h"
#include "game/units/IAttackerController.h"
#include "game/units/StateLabel.h"
#include "game/units/UnitController.h"

namespace game {

class MainSceneManager;
class UBaseController;

class UnitAttackerController : public UnitController, public IAttackerController {
public:
    /// Seconds between two passes of the chase routine.
    static constexpr float kChaseRefresh = 2.0f;
    /// How much farther than its attack range a unit looks for enemies.
    static constexpr float kSearchMargin = 5.0f;
    /// How far short of its attack range the agent stops.
    static constexpr float kStoppingMargin = 0.5f;
    /// No search finds an enemy unit this far or farther, whatever the reach.
    static constexpr float kFarthestSearch = 1000.0f;

    /// The opposite side's base: where the unit walks when it has nothing to chase.
    engine::Ref<UBaseController> baseTarget;
    /// The unit (or base) being chased or attacked.
    engine::Ref<IUnitController> currentTarget;
    engine::Ref<engine::NavAgent> agent;
    int _attackDamage = 0;
    float _attackRange = 1;
    float _attackSpeed = 1;
    float _movementSpeed = 1;
    /// Set to attackSpeed when an attack state begins; nothing reads it.
    float attackCooldown = 0;
    float slowSpeed = 1;
    bool stuned = false;
    bool isMoving = false;
    /// Name of the last state set through ChangeState: "Moving", "Chasing", "Attacking" or "Stuned".
    /// (Here, beside the flags, so that it takes no word of its own.)
    StateLabel debugInfo;
    /// Stun time still to run, in seconds.
    float stunedDuration = 0;
    engine::Ref<engine::Animator> animator;
    /// The behaviour of the attack state, found at the object's first Reset. It is owned by
    /// `animator`, so it is only used while that Ref is alive.
    AttackAnimBehaviour* attackBehaviour = nullptr;
    /// Played at each hit; may be absent.
    engine::Ref<engine::AudioSource> hitSound;

    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

    void Init() override;
    void Death() override;
    void Reset() override;
    /// Distance in the x-y plane strictly less than the agent's radius plus `range`.
    bool IsInRange(engine::Vector3 pos, float range) const override;

    int attackDamage() const override { return _attackDamage; }
    void SetAttackDamage(int /*value*/) override {}
    float attackRange() const override { return _attackRange; }
    void SetAttackRange(float /*value*/) override {}
    float attackSpeed() const override { return _attackSpeed; }
    void SetAttackSpeed(float /*value*/) override {}
    float movementSpeed() const override { return _movementSpeed; }
    void SetMovementSpeed(float /*value*/) override {}

    void OnUpdate() override;
    /// The nearest enemy unit strictly within reach (attack range plus the search margin), else
    /// the enemy base when it is within reach, else none.
    engine::Ref<IUnitController> LookingForEnemy() final;
    void Chasing() override;
    void AttackHandler() override;
    /// The melee blow: damage on the target, the hit sound, and "Hit" on a base target.
    void Attack() override;

    void ChangeState(UnitState value);
    /// The chased target died: forget it and walk on.
    void RemoveTarget();
    void MoveTo(engine::Vector3 dest);
    bool IsTargetValid() const;

    /// Adds `value` seconds of stun; it takes effect on the unit's next frame.
    void ApplyStunStatus(float value);
    void SetStunStatus();
    void RemoveStunStatus();
    void ApplySlowStatus(float value);
    void RemoveSlowStatus(float value);

private:
    /// LookingForEnemy from `here`, the unit's place.
    engine::Ref<IUnitController> NearestEnemy(engine::Vector3 here) const;
    /// MoveTo with the unit's own depth `z` already known.
    void WalkTo(engine::Vector3 dest, float z);
    engine::Routine ChaseRoutine();
    /// Where a chase of `target` heads: the target itself, or for a base the nearest free place
    /// of its front.
    engine::Vector3 ApproachPoint(const IUnitController& target) const;
    /// The animator's parameter, when there is an animator.
    void SetAnimatorBool(const char* name, bool value);
    void SubscribeToTargetDeath();
    void UnsubscribeFromTargetDeath();

    /// One RemoveTarget listener added to a target's OnDeath. The event owns the listener, which
    /// keeps `armed` alive; when the target drops its run-time listeners the weak view expires.
    struct DeathSubscription {
        engine::Ref<UnitController> target;
        std::weak_ptr<bool> armed;
    };
    std::vector<DeathSubscription> _deathSubscriptions;
    MainSceneManagerCache _mainSceneManager;
};

}  // namespace game
