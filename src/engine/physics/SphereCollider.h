#pragma once
// SphereCollider: a sphere around `center` (object-local). Its world radius is `radius` times the
// largest of the object's scale factors, so a stretched object keeps a round collider that holds it.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    std::optional<float> Intersect(const Ray& ray) const override;
    Shape shape() const override { return {center, {radius, 0, 0}}; }
};

}  // namespace engine
