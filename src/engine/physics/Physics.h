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
// Never: no simulation, no forces, no contacts between colliders, nothing kept between casts
// (a caller may keep its own answers in an IntersectionMemo).
//
// A hit names its collider by raw pointer: use it in the frame of the cast, keep a Ref beyond it.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SameBits.h"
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

/// What one caller's last casts found, collider by collider in the order looked at: a collider of
/// the same class whose world pose and shape are, bit for bit, those of the same turn of the last
/// cast along the same ray meets it where it did then, without the arithmetic. The hover check
/// casts every frame along a ray that rarely moves, at colliders that rarely move. A cast that
/// meets other colliders than the last one works them out and keeps those instead.
class IntersectionMemo {
public:
    /// collider.Intersect(ray), answered from turn `turn` of the last cast when its inputs were the
    /// same.
    /// (Inline: asked for every collider on every frame the pointer is seen.)
    std::optional<float> Intersect(std::size_t turn, const Collider& collider, const Ray& ray) {
        const std::type_info& type = typeid(collider);
        const Transform::Pose& pose = collider.transform().WorldPose();
        const Collider::Shape shape = collider.shape();
        if (turn < _entries.size()) {
            const Entry& entry = _entries[turn];
            if (entry.type && *entry.type == type && SameBits(entry.pose, pose) && SameBits(entry.shape, shape) &&
                SameBits(entry.ray, ray))
                return entry.distance;
        }
        return Learn(turn, collider, ray, type, pose, shape);
    }

private:
    /// Works turn `turn` out and keeps it.
    std::optional<float> Learn(std::size_t turn, const Collider& collider, const Ray& ray, const std::type_info& type,
                               const Transform::Pose& pose, const Collider::Shape& shape);

    struct Entry {
        const std::type_info* type = nullptr;  // null: a turn no cast has reached yet
        Transform::Pose pose;
        Collider::Shape shape;
        Ray ray;
        std::optional<float> distance;
    };
    std::vector<Entry> _entries;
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
    /// The same, with the memo of a caller that casts again and again.
    static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance,
                                             LayerMask layerMask, IntersectionMemo& memo);
};

}  // namespace engine
