#pragma once
// Shape: the outline of a drawn shape, as plain data. World shapes (ShapeRenderer) measure it in
// world units; interface pictures (SpriteShapes) in the element's own rectangle.
#include "engine/core/Math.h"

namespace engine {

enum class ShapeKind {
    Circle,            ///< an ellipse filling `size` (a circle when both sides are equal)
    Rectangle,
    RoundedRectangle,  ///< corners rounded by `cornerRadius`
    Polygon,           ///< a regular polygon with `sides` corners inside the ellipse of `size`
    Line,              ///< `size.x` long, `size.y` thick, from left to right before rotation
    Arrow,             ///< a line with a head at its right end
    Ring,              ///< an elliptic band `thickness` wide inside the ellipse of `size`
};

struct ShapeDef {
    ShapeKind kind = ShapeKind::Circle;
    /// Width and height.
    Vector2 size{1, 1};
    /// Corners of a polygon (at least 3); the first one points up before rotation.
    int sides = 6;
    /// Degrees counter-clockwise on the screen.
    float rotation = 0;
    /// Rounded rectangle: the radius of its corners, at most half its shorter side.
    float cornerRadius = 0.2f;
    /// Ring: the width of its band, at most its radius.
    float thickness = 0.15f;
};

}  // namespace engine
