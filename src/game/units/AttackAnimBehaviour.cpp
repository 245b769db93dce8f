#include "game/units/AttackAnimBehaviour.h"

#include "engine/anim/Animator.h"
#include "game/units/UnitMotionLook.h"

namespace game {

void AttackAnimBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
    // One attack lasts attackLenght x attackSpeed seconds. Authored values are positive; should one
    // not be, the state keeps its last speed rather than divide by zero.
    if (attackLenght > 0 && attackSpeed > 0) animator.SetFloat("attackDuration", 1.0f / attackLenght / attackSpeed);
    SetAttacked(false);
}

void AttackAnimBehaviour::OnStateUpdate(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state) {
    if (state.normalizedTime > attackEventPos && !attacked) {
        SetAttacked(true);  // before raising: a listener that re-enters the state starts a fresh count
        attackEvent.Invoke();
    }
}

void AttackAnimBehaviour::SetAttacked(bool value) {
    attacked = value;
    if (UnitMotionLook* look = watcher.get()) look->WatchedAttacked(value);
}

}  // namespace game
