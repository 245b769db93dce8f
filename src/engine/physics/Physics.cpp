#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    return Raycast(Engine::Current().world(), ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance,
                                           LayerMask layerMask) {
    // Re-normalize: the fields of a Ray are public and may have been set by hand.
    Ray unit{ray.origin, ray.direction};
    if (unit.direction == Vector3::Zero() || !(maxDistance >= 0.0f)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    // Walks FindAll's colliders in the same order without making the list: casts run every frame.
    world.AnyOf<Collider>([&](Collider& collider) {
        if (!collider.isActiveAndEnabled() || !layerMask.Contains(collider.gameObject().layer)) return false;
        std::optional<float> distance = collider.Intersect(unit);
        if (!distance || *distance > maxDistance) return false;
        if (!nearest || *distance < nearest->distance)
            nearest = RaycastHit{&collider, unit.GetPoint(*distance), *distance};
        return false;  // every collider is looked at
    });
    return nearest;
}

}  // namespace engine
