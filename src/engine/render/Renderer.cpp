/*
 * Animates colour by giving the current engine's tweens a getter and a setter.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"

namespace engine {

Tween& Renderer::TweenColor(Color to, float duration) {
    // The callbacks can outlive this renderer, so they test a Ref.
    Ref<Renderer> self(this);
    return Engine::Current().tweens().ColorTo(
        gameObject(), [self] { return self ? self->color() : Color{}; },
        [self](Color c) {
            if (self) self->SetColor(c);
        },
        to, duration);
}

}  // namespace engine
