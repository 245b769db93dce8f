#include "game/units/UnitAttackerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/NavField.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/BaseFront.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitsManager.h"

namespace game {

using engine::Ref;
using engine::Vector3;

void UnitAttackerController::Init() {
    UnitController::Init();
    // The base target is found once per object. An object that comes back on the other side (a
    // template spawned for both sides) looks again, so that it never marches on its own base.
    const bool staleBase = baseTarget && baseTarget->playerControlled() == playerControlled();
    if (isInitialized && !staleBase) return;
    isInitialized = true;

    for (UBaseController* base : gameObject().world().FindAll<UBaseController>())
        if (base->playerControlled() != playerControlled()) baseTarget = base;
    state = UnitState::Moving;
    if (agent) {
        agent->stoppingDistance = _attackRange - kStoppingMargin;
        agent->speed = _movementSpeed;
    }
}

void UnitAttackerController::Reset() {
    UnitController::Reset();
    state = UnitState::Moving;
    SetAnimatorBool("isDead", false);
    SetAnimatorBool("IsAttacking", false);
    SetAnimatorBool("stuned", false);
    SetAnimatorBool("unstuned", false);
    if (agent) agent->isStopped = false;
    stuned = false;
    // A new life starts unfrozen: stun time left from the last life (a unit killed while frozen)
    // would freeze it again on its first frame.
    stunedDuration = 0;

    // The attack event is subscribed once per object: the behaviour and its event live as long as
    // the animator, which a pooled object keeps.
    if (!attackBehaviour && animator) {
        attackBehaviour = animator->GetBehaviour<AttackAnimBehaviour>();
        if (attackBehaviour) {
            Ref<UnitAttackerController> self(this);
            attackBehaviour->attackEvent.AddListener([self] {
                if (self) self->Attack();
            });
        }
    }
}

void UnitAttackerController::Death() {
    if (state == UnitState::Dead) return;
    UnitController::Death();
    if (agent) agent->isStopped = true;
    state = UnitState::Dead;
    SetAnimatorBool("isDead", true);
    UnsubscribeFromTargetDeath();
}

bool UnitAttackerController::IsInRange(Vector3 pos, float range) const {
    Vector3 here = transform().position();
    float dx = pos.x - here.x, dy = pos.y - here.y;
    const engine::NavAgent* own = agent.get();
    const float radius = own ? own->radius : 0.0f;
    return std::sqrt(dx * dx + dy * dy) < radius + range;
}

void UnitAttackerController::OnUpdate() {
    // Stun time runs out even while no battle runs.
    if (stunedDuration > 0) {
        if (!stuned) {
            SetStunStatus();
        } else {
            stunedDuration -= engine::Time::deltaTime();
            if (stunedDuration <= 0) RemoveStunStatus();
        }
    }
    if (stuned) return;
    MainSceneManager* root = mainSceneManager();
    if (!root || !root->gameHasStarted) return;

    switch (state) {
        case UnitState::Attacking: AttackHandler(); break;
        case UnitState::Chasing: Chasing(); break;
        case UnitState::Moving: {
            // Nothing here moves the unit (only the field's step does), so its place is read once.
            const Vector3 here = transform().position();
            currentTarget = NearestEnemy(here);
            if (currentTarget) ChangeState(UnitState::Chasing);
            // Also on the frame a chase begins: the chase routine aims at the target on its next pass.
            if (const UBaseController* base = baseTarget.get()) WalkTo(base->transform().position(), here.z);
            break;
        }
        case UnitState::Static:
        case UnitState::Dead:
        case UnitState::Stun: break;
    }
}

Ref<IUnitController> UnitAttackerController::LookingForEnemy() { return NearestEnemy(transform().position()); }

Ref<IUnitController> UnitAttackerController::NearestEnemy(Vector3 here) const {
    UnitsManager* manager = UnitsManager::Instance();
    if (!manager) return nullptr;
    const bool player = playerControlled();
    const float reach = _attackRange + kSearchMargin;

    // The nearest enemy strictly within reach (and nearer than the farthest a search looks); on a
    // tie the earlier in the list.
    if (IUnitController* nearest = manager->NearestUnit(here, std::min(reach, kFarthestSearch), !player)) return nearest;

    UBaseController* base = (player ? manager->enemyBase : manager->myBase).get();
    if (base && Vector3::Distance(base->transform().position(), here) < reach) return base;
    return nullptr;
}

void UnitAttackerController::Chasing() {
    IUnitController* target = currentTarget.get();
    if (!target) {
        // The target was destroyed under the chase: walk on rather than chase nothing.
        ChangeState(UnitState::Moving);
        return;
    }
    if (target->IsInRange(transform().position(), _attackRange)) ChangeState(UnitState::Attacking);
}

void UnitAttackerController::AttackHandler() {
    if (!IsTargetValid()) ChangeState(UnitState::Moving);
}

void UnitAttackerController::Attack() {
    if (!IsTargetValid()) {
        ChangeState(UnitState::Moving);
        return;
    }
    // Held here: a killing blow clears currentTarget through the target's death event.
    Ref<IUnitController> target = currentTarget;
    target->TakeHit(_attackDamage);
    if (hitSound) hitSound->Play();
    if (target)
        if (auto* base = target->gameObject().GetComponent<UBaseController>(); base && base->animator)
            base->animator->SetTrigger("Hit");
}

void UnitAttackerController::ChangeState(UnitState value) {
    switch (value) {
        case UnitState::Moving:
            state = UnitState::Moving;
            debugInfo = "Moving";
            break;
        case UnitState::Chasing:
            state = UnitState::Chasing;
            SubscribeToTargetDeath();
            if (agent) agent->isStopped = false;
            StartRoutine(ChaseRoutine());
            debugInfo = "Chasing";
            break;
        case UnitState::Attacking:
            attackCooldown = _attackSpeed;
            if (animator && attackBehaviour) attackBehaviour->attackSpeed = _attackSpeed;
            if (agent) agent->isStopped = true;
            SetAnimatorBool("IsAttacking", true);
            state = UnitState::Attacking;
            debugInfo = "Attacking";
            break;
        case UnitState::Stun: debugInfo = "Stuned"; break;
        case UnitState::Static:
        case UnitState::Dead: break;
    }
}

void UnitAttackerController::RemoveTarget() {
    currentTarget = nullptr;
    ChangeState(UnitState::Moving);
    SetAnimatorBool("IsAttacking", false);
}

void UnitAttackerController::MoveTo(Vector3 dest) {
    if (agent) WalkTo(dest, transform().position().z);
}

void UnitAttackerController::WalkTo(Vector3 dest, float z) {
    engine::NavAgent* own = agent.get();
    if (!own) return;
    own->isStopped = false;
    own->SetDestination({dest.x, dest.y, z});
}

Vector3 UnitAttackerController::ApproachPoint(const IUnitController& target) const {
    const Vector3 there = target.transform().position();
    if (!target.gameObject().GetComponent<UBaseController>()) return there;
    // Aimed at a base's centre, a crowd stands round that point in one solid line at the edge of
    // its reach, and the units behind the line are held out of reach by it: they would chase for
    // ever (separation slides them along the line, but not round its ends). So a unit takes the
    // nearest free place of the base's front (BaseFront.h): it walks up to the base in its own
    // column when that is free, or else first along the back of the line to just past the place
    // (the agent halts its stopping distance short), and up from there when the chase aims again.
    const Vector3 here = transform().position();
    engine::NavField* field = engine::NavField::FindActive(gameObject().world());
    if (!field || !agent || agent->radius <= 0) return {here.x, there.y, there.z};
    const std::optional<float> place =
        BaseFront(*field, there, _attackRange, here).NearestFreePlace(here.x, agent->radius, agent.get());
    if (!place || std::fabs(*place - here.x) < agent->radius) return {place.value_or(here.x), there.y, there.z};
    const float past = *place > here.x ? agent->stoppingDistance : -agent->stoppingDistance;
    return {*place + past, here.y, there.z};
}

bool UnitAttackerController::IsTargetValid() const {
    return currentTarget && currentTarget->gameObject().activeInHierarchy();
}

void UnitAttackerController::ApplyStunStatus(float value) { stunedDuration += value; }

void UnitAttackerController::SetStunStatus() {
    stuned = true;
    SetAnimatorBool("stuned", true);
    SetAnimatorBool("unstuned", false);
    // A unit that died while frozen stays dead: its stun only runs out.
    if (state == UnitState::Dead) return;
    state = UnitState::Stun;
    if (agent) agent->isStopped = true;
}

void UnitAttackerController::RemoveStunStatus() {
    stuned = false;
    stunedDuration = 0;
    SetAnimatorBool("unstuned", true);
    if (state == UnitState::Dead) return;
    state = UnitState::Moving;
    if (agent) agent->isStopped = false;
}

void UnitAttackerController::ApplySlowStatus(float value) {
    slowSpeed = value;
    if (agent) agent->speed = _movementSpeed * value;
}

void UnitAttackerController::RemoveSlowStatus(float /*value*/) {
    slowSpeed = 1;
    if (agent) agent->speed = _movementSpeed;
}

engine::Routine UnitAttackerController::ChaseRoutine() {
    // Runs on this unit, so it stops when the unit is pooled or destroyed.
    while (state == UnitState::Chasing) {
        if (Ref<IUnitController> target = LookingForEnemy()) currentTarget = target;
        if (currentTarget) MoveTo(ApproachPoint(*currentTarget));
        co_await engine::WaitForSeconds{kChaseRefresh};
    }
}

void UnitAttackerController::SetAnimatorBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void UnitAttackerController::SubscribeToTargetDeath() {
    Ref<UnitController> target = currentTarget.As<UnitController>();
    if (!target) return;
    // Subscriptions whose listener is gone (their target died) are forgotten.
    std::erase_if(_deathSubscriptions, [](const DeathSubscription& s) { return s.armed.expired(); });
    auto armed = std::make_shared<bool>(true);
    Ref<UnitAttackerController> self(this);
    target->OnDeath.AddListener([self, armed] {
        if (*armed && self) self->RemoveTarget();
    });
    _deathSubscriptions.push_back({target, armed});
}

void UnitAttackerController::UnsubscribeFromTargetDeath() {
    // A dead unit must not be sent back to walking by any target it once chased (a unit that was
    // frozen mid-chase has chased the same target twice), nor, in its next life, by the targets of
    // this one: every listener this unit added is disarmed, not only the current target's.
    for (DeathSubscription& s : _deathSubscriptions)
        if (auto armed = s.armed.lock()) *armed = false;
    _deathSubscriptions.clear();
}

}  // namespace game
