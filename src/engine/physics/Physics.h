#pragma once
// Physics: ray casts against the box and sphere colliders of the running world. It is what turns a
// finger on the screen into the card spot under it.
//
// Promises:
// - Only colliders that are enabled, on objects active in the hierarchy and not marked for
//   destruction, count; shapes are taken from their transforms at the moment of the cast.
// - A hit is where the ray crosses a collider's surface (from inside: where it leaves). The nearest
//   hit wins; at equal distances the collider created first wins, so casts are deterministic.
// - Layers are 0 to 31; an object on any other layer is never hit.
// Never: no simulation, no forces, no contacts between colliders, nothing kept between casts.
//
// A hit names its collider by raw pointer: use it in the frame of the cast, keep a Ref beyond it.
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

class World;

/// A set of layers, one bit per layer.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    /// The mask holding one layer; empty for a layer outside 0 to 31.
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : std::uint32_t{0}};
    }
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

struct RaycastHit {
    Collider* collider = nullptr;
    /// Where the ray meets the collider's surface, in world space.
    Vector3 point;
    /// From the ray's origin to `point`, in world units.
    float distance = 0;

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The nearest hit within `maxDistance` (inclusive) on a layer of `layerMask`, in the current
    /// engine's world; none when nothing is hit or the ray has no direction.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask layerMask = LayerMask::All());
    /// The same in a given world.
    static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask layerMask = LayerMask::All());
};

}  // namespace engine
