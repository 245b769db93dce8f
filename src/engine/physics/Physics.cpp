#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    return Raycast(Engine::Current().world(), ray, maxDistance, layerMask);
}

namespace {

/// The nearest hit, with each collider's crossing found by `intersect(collider, unitRay)`.
template <class Intersect>
std::optional<RaycastHit> Cast(const World& world, const Ray& ray, float maxDistance, LayerMask layerMask,
                               Intersect&& intersect) {
    // Re-normalize: the fields of a Ray are public and may have been set by hand.
    Ray unit{ray.origin, ray.direction};
    // Written as a negated >= so that a NaN maxDistance is refused too; 0 passes.
    if (unit.direction == Vector3::Zero() || !(maxDistance >= 0.0f)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    // Walks FindAll's colliders in the same order without making the list: casts run every frame.
    world.AnyOf<Collider>([&](Collider& collider) {
        if (!collider.isActiveAndEnabled() || !layerMask.Contains(collider.gameObject().layer)) return false;
        std::optional<float> distance = intersect(collider, unit);
        if (!distance || *distance > maxDistance) return false;
        // Strictly less: on a tie the collider met earlier stays.
        if (!nearest || *distance < nearest->distance)
            nearest = RaycastHit{&collider, unit.GetPoint(*distance), *distance};
        return false;  // every collider is looked at
    });
    return nearest;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance,
                                           LayerMask layerMask) {
    return Cast(world, ray, maxDistance, layerMask,
                [](const Collider& collider, const Ray& unit) { return collider.Intersect(unit); });
}

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance,
                                           LayerMask layerMask, IntersectionMemo& memo) {
    // Counts only colliders that pass the enabled and layer tests. If the second of three is
    // switched off, the third moves from turn 2 to turn 1 and is compared with the second's old
    // entry.
    std::size_t turn = 0;
    return Cast(world, ray, maxDistance, layerMask, [&](const Collider& collider, const Ray& unit) {
        return memo.Intersect(turn++, collider, unit);
    });
}

std::optional<float> IntersectionMemo::Learn(std::size_t turn, const Collider& collider, const Ray& ray,
                                             const std::type_info& type, const Transform::Pose& pose,
                                             const Collider::Shape& shape) {
    if (turn >= _entries.size()) _entries.resize(turn + 1);
    _entries[turn] = {&type, pose, shape, ray, collider.Intersect(ray)};
    return _entries[turn].distance;
}

}  // namespace engine
