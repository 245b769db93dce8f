#pragma once
// SpriteShapes: what an interface image's sprite looks like. The game has no picture files: a
// sprite name stands for a shape that fills the image's rectangle (a "circle" sprite draws the
// ellipse inside the rectangle). Its corner radius and ring thickness are in the element's canvas
// pixels. Unknown names, and the empty name, draw the plain rectangle.
//
// The looks are registered once at start-up (the game adds its own names) and read on the main
// thread while drawing.
#include <string>

#include "engine/render/Shape.h"

namespace engine {

class SpriteShapes {
public:
    /// The look of `name`: its registered shape, or the plain rectangle. `size` is not used.
    static ShapeDef Find(const std::string& name);
    /// Gives `name` the look `shape` (replacing an earlier one).
    static void Register(const std::string& name, const ShapeDef& shape);
};

}  // namespace engine
