/*
 * Entering the state searches the animated object's direct children for the named effect and
 * starts it; leaving the state stops the effect remembered from that entry.
 */
#include "game/units/PlayFxAnimatorBahviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/util/PlaySoundOnParticleEffect.h"

namespace game {

void PlayFxAnimatorBahviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
    // Cleared before the search, so that when no child matches, OnStateExit does not stop an
    // effect found at an earlier entry.
    particle = nullptr;
    PlaySoundOnParticleEffect* withSound = nullptr;
    for (engine::Transform* child : animator.transform().children()) {
        if (child->gameObject().name != fxName) continue;
        particle = child->gameObject().GetComponent<engine::ParticleEffect>();
        withSound = child->gameObject().GetComponent<PlaySoundOnParticleEffect>();
        // The first child of that name decides, even if it carries no effect.
        break;
    }
    // An effect with a sound plays both together.
    if (withSound)
        withSound->PlayParticleEffect();
    else if (particle)
        particle->Play();
}

void PlayFxAnimatorBahviour::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/) {
    if (particle) particle->Stop();
}

}  // namespace game
