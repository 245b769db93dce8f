#pragma once
// Collider: the shape a ray cast can hit, on its object's layer. Shapes are given in the object's
// local space and follow its transform (position, rotation, scale) at the moment of the cast.
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider : public Component {
public:
    /// Distance along `ray` (unit direction) to where it crosses this shape's surface: the entry
    /// point, or the exit point when the ray starts inside. None when it misses or the surface
    /// lies behind the origin.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    /// Everything Intersect reads besides the ray and the object's world pose: a caller that casts
    /// again and again may keep its answers while these stay bit for bit the same.
    struct Shape {
        Vector3 center;
        Vector3 extent;  // a box's size; a sphere's radius, then zeros
    };
    virtual Shape shape() const = 0;
};

}  // namespace engine
