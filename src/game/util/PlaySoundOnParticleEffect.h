#pragma once
// PlaySoundOnParticleEffect: a particle effect that plays its sound with it. The effect only plays
// when asked (PlayParticleEffect, for the scene's wiring), never by itself when shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleEffect;
}  // namespace engine

namespace game {

class PlaySoundOnParticleEffect : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::ParticleEffect> particleSystem;

    /// Plays the effect, then its sound; nothing without an effect.
    void PlayParticleEffect();

    void OnStart() override;

private:
    void PlaySound();
};

}  // namespace game
