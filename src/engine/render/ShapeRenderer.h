#pragma once
// ShapeRenderer: gives an object a shape in the world: a circle, a rectangle, a rounded
// rectangle, a regular polygon, a line, an arrow or a ring (Shape.h), sized in world units.
//
// The shape faces the screen at the object's position, whatever the object's rotation (the world's
// look is flat shapes over a flat battlefield); its size is scaled by the object's scale, and its
// own rotation turns it on the screen. Its colour is `color` times the main colour of the object's
// Renderer, when there is one, so the hit flashes and greying the game puts on a Renderer's
// material show on the shape; with the default white it is exactly the material's colour. A shape
// that is not `tinted` keeps its own colour beside a Renderer (a body's dark edge, drawn on the
// body's own object rather than on an object of its own).
// Never: no drawing here; the frame drawer reads these values.
#include "engine/core/Component.h"
#include "engine/render/Shape.h"

namespace engine {

class ShapeRenderer : public Component {
public:
    ShapeRenderer() = default;
    explicit ShapeRenderer(ShapeDef def) : shape(def) {}

    ShapeDef shape;
    Color color;
    /// Lower orders are drawn first; within an order, what lies further from the camera comes
    /// first, then what was created first.
    int sortingOrder = 0;
    /// Whether the object's Renderer colour tints it (DrawColor).
    bool tinted = true;
    /// Whether the shape sits `shiftX` along its object's own x axis (scaled and turned with the
    /// object, exactly where a child object at (shiftX, 0, 0) would be) rather than at the object's
    /// place: a bar's fill slides to keep its left end still without an object of its own, and a
    /// battle holds thousands of bars.
    bool shifted = false;
    float shiftX = 0;

    /// The colour as drawn: `color`, times the object's Renderer colour when tinted.
    Color DrawColor() const;
};

/// Componentwise product (a tint).
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
