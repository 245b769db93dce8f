#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Work in the box's frame: the object's position and rotation undone, its scale kept, so the
    // box is axis aligned there and distances along the ray are still world units.
    // One look at the world pose for all three of its parts.
    const Transform::Pose& pose = transform().WorldPose();
    Quaternion toLocal = pose.rotation.Inverse();
    Vector3 origin = toLocal * (ray.origin - pose.position);
    Vector3 direction = toLocal * ray.direction;
    Vector3 scale = pose.scale;
    Vector3 low = Vector3::Scale(scale, center - size * 0.5f);
    Vector3 high = Vector3::Scale(scale, center + size * 0.5f);

    // Slab test: the ray is inside the box between the last entry and the first exit of the three
    // pairs of parallel planes.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        float a = std::min(lo[axis], hi[axis]);  // a negative scale swaps the faces
        float b = std::max(lo[axis], hi[axis]);
        if (d[axis] == 0.0f) {
            if (o[axis] < a || o[axis] > b) return std::nullopt;
            continue;
        }
        float t1 = (a - o[axis]) / d[axis];
        float t2 = (b - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    if (exit < 0.0f) return std::nullopt;
    return enter >= 0.0f ? enter : exit;
}

}  // namespace engine
