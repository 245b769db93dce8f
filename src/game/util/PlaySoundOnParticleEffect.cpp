/*
 * Starts an effect and its sound from one call, after OnStart has reported missing references and
 * switched off the effect's own start.
 */
#include "game/util/PlaySoundOnParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/AudioSource.h"

namespace game {

void PlaySoundOnParticleEffect::OnStart() {
    if (!audioSource) engine::Log::Error("AudioSource is not assigned on " + gameObject().name);
    if (!particleSystem) {
        engine::Log::Error("ParticleSystem is not assigned on " + gameObject().name);
        return;
    }
    // A missing sound is logged above but does not stop this, so the effect can still play
    // silently.
    particleSystem->playOnStart = false;
}

void PlaySoundOnParticleEffect::PlaySound() {
    if (audioSource) audioSource->Play();
}

void PlaySoundOnParticleEffect::PlayParticleEffect() {
    if (!particleSystem) return;
    particleSystem->Play();
    PlaySound();
}

}  // namespace game
