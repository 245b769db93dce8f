#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::worldRadius() const {
    Vector3 s = transform().lossyScale();
    return radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    // Solve |origin + t * direction - centre| = r for t, with a unit direction.
    Vector3 m = ray.origin - worldCenter();
    float r = worldRadius();
    float b = Vector3::Dot(m, ray.direction);
    float c = Vector3::Dot(m, m) - r * r;
    if (c > 0.0f && b > 0.0f) return std::nullopt;  // outside and heading away
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    float root = std::sqrt(discriminant);
    float entry = -b - root;
    return entry >= 0.0f ? entry : -b + root;  // from inside, the surface where the ray leaves
}

}  // namespace engine
