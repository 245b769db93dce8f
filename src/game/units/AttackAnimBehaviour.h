#pragma once
// AttackAnimBehaviour: sits on the attack state of a unit's animation controller and times the blow.
// On entry it sets the state's speed parameter "attackDuration" to 1 / attackLenght / attackSpeed,
// so one attack lasts attackLenght x attackSpeed seconds; once per entry, when the state's normalized
// time passes `attackEventPos`, it raises `attackEvent`, to which the unit subscribes its Attack.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"

namespace game {

class UnitMotionLook;

class AttackAnimBehaviour : public engine::StateMachineBehaviour {
public:
    /// The unit's attack speed, written by the unit when an attack state begins.
    float attackSpeed = 1;
    /// Length factor of the attack animation.
    float attackLenght = 1;
    /// Normalized time (0 start, 1 end of one play) at which the attack event fires.
    float attackEventPos = 0.5f;
    /// The event has fired since the state was entered.
    bool attacked = false;
    engine::InspectorEvent attackEvent;
    /// Told of every change of `attacked`: the unit's motion look keeps a copy, so that its check
    /// on every frame reads its own memory instead of this behaviour's, far off on the heap.
    engine::Ref<UnitMotionLook> watcher;

    void SetAttackSpeed(float value) { attackSpeed = value; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    void SetAttacked(bool value);
};

}  // namespace game
