#pragma once
// BoxCollider: a box around `center` with edge lengths `size`, both in the object's local space.
// The box turns with the object's world rotation and stretches with its scale. A box may be flat
// (a size of 0 on one axis) to stand for a card or a panel lying in a plane.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    std::optional<float> Intersect(const Ray& ray) const override;
    Shape shape() const override { return {center, size}; }
};

}  // namespace engine
