#pragma once
// Ray: a half line from an origin along a unit direction, in world units.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Ray() = default;
    /// The direction is normalized here, so distances along the ray are world units. A zero
    /// direction stays zero; such a ray hits nothing.
    Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.Normalized()) {}

    Vector3 origin;
    Vector3 direction{0, 0, 1};

    /// The point `distance` world units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
