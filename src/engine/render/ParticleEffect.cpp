/*
 * Runs an effect's clock: Play resets it and resumes the frame hooks, OnUpdate advances it, and
 * reaching a positive duration calls Stop, which pauses them.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Play() {
    if (!isActiveAndEnabled()) return;
    _playing = true;
    PauseFrameHooks(false);
    _time = 0;
    ++_playCount;
}

void ParticleEffect::OnEnable() {
    if (playOnStart) Play();
}

void ParticleEffect::OnUpdate() {
    if (!_playing) return;
    _time += Time::deltaTime();
    if (duration > 0 && _time >= duration) Stop();
}

}  // namespace engine
