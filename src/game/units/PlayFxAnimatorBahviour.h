#pragma once
// PlayFxAnimatorBahviour: plays a particle effect while an animation state is active. The effect is
// on the child named `fxName` directly under the animated object; it is looked up at each entry
// (a child may come and go between two plays) and stopped when the state is left.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class PlayFxAnimatorBahviour : public engine::StateMachineBehaviour {
public:
    /// The effect found at the last entry; none when the child or its effect is missing.
    engine::Ref<engine::ParticleEffect> particle;
    /// Name of the child object that carries the effect.
    std::string fxName;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
