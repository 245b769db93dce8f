/*
 * Copies an effect template into the world and books its end with the engine's tweens;
 * SpawnTimedEffect passes its copy to DestroyAfter, which takes any object.
 */
#include "game/units/UnitEffects.h"

#include "engine/core/Engine.h"

namespace game {

engine::GameObject& SpawnTimedEffect(const engine::Template& effect, engine::Vector3 position, float lifetime) {
    engine::GameObject& copy = engine::Instantiate(effect);
    copy.transform().SetPosition(position);
    DestroyAfter(copy, lifetime);
    return copy;
}

void DestroyAfter(engine::GameObject& object, float seconds) {
    // The callback runs after this call returns, so it holds a Ref.
    engine::Ref<engine::GameObject> doomed(object);
    engine::Engine::Current()
        .tweens()
        .DelayedCall(seconds, [doomed] {
            if (doomed) engine::Destroy(*doomed);
        })
        .SetLink(object);
}

}  // namespace game
