/*
 * Builds one linked sequence at start: a random wait, the sound, then growth from zero.
 */
#include "game/util/ScaleWithEase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/AudioSource.h"
#include "engine/tween/Sequence.h"

namespace game {

void ScaleWithEase::OnStart() {
    // Read before the scale is zeroed; afterwards the authored size would be lost and the tween
    // would end at nothing.
    const engine::Vector3 endScale = transform().localScale();
    startScale = {0, 0, 0};
    transform().SetLocalScale(startScale);
    engine::Tweens& tweens = engine::Engine::Current().tweens();
    engine::Sequence& pop = tweens.CreateSequence();
    pop.AppendInterval(engine::Random::DecorationRange(0.0f, randomWait));
    pop.AppendCallback([source = audioSource] {
        if (source) source->Play();
    });
    pop.Append(tweens.Scale(transform(), endScale, duration).SetEase(easeCurve));
    pop.SetLink(gameObject());
}

}  // namespace game
