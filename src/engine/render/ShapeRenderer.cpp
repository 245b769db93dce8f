/*
 * Reads the Renderer's colour afresh on each call, keeping no copy.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

Color ShapeRenderer::DrawColor() const {
    if (!tinted) return color;
    const Renderer* renderer = gameObject().GetComponent<Renderer>();
    // Alpha multiplies too: 0.5 times 0.5 gives 0.25.
    return renderer ? Multiply(color, renderer->color()) : color;
}

}  // namespace engine
