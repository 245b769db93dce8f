#include "game/units/PlayFxAnimatorBahviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayFxAnimatorBahviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
    particle = nullptr;
    for (engine::Transform* child : animator.transform().children()) {
        if (child->gameObject().name != fxName) continue;
        particle = child->gameObject().GetComponent<engine::ParticleEffect>();
        break;
    }
    if (particle) particle->Play();
}

void PlayFxAnimatorBahviour::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/) {
    if (particle) particle->Stop();
}

}  // namespace game
