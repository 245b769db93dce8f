#pragma once
// Transform: an object's place in the hierarchy and in the world. Local values are stored; world
// values are derived through the parents, so moving a parent moves its children.
//
// The world values are asked for far more often than the local ones change (every unit reads its
// own and its target's position each frame), so each transform keeps its world pose once derived.
// Every write of a local value and every change of parent goes through this class and marks the
// transform's own pose stale. Its children find out lazily: each pose remembers the version of the
// parent's pose it was derived from, and every derivation gives the pose a new version, so a child
// whose remembered version no longer matches is stale too. Moving a unit's root each frame then
// touches only the root, not the ten-odd transforms below it scattered over the heap. A stale pose
// is derived again from the parent's, with the same arithmetic in the same order as a walk up the
// parents would use.
#include <cstdint>
#include <cstring>

#include "engine/core/ChildList.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Every transform is the base of the object it places (GameObject), so it finds its object
// without holding a pointer to it.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// Defined with GameObject, which this transform is part of.
    GameObject& gameObject() const;
    Transform* parent() const { return _parent; }
    const ChildList& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    /// Re-parents, keeping the world position when `keepWorld` is set (as dropping into a new parent).
    void SetParent(Transform* parent, bool keepWorld = true);
    bool IsChildOf(const Transform& other) const;
    /// Counts, over every world, the changes that can change which objects lie above an object
    /// and which components they hold: re-parenting, objects and components marked for
    /// destruction, and whatever a cache of lookups up the parents declares through
    /// NoteStructureChange. Such a cache is current while the count stands still. Each thread
    /// counts its own: an engine's objects change only on the thread that runs it.
    static std::uint64_t structureChanges() { return s_structureChanges; }
    static void NoteStructureChange() { ++s_structureChanges; }

    // Writing the very value already held (bit for bit) changes nothing, so it keeps the poses:
    // the navigation writes back every unit's position each frame, moved or not.
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 value) { Write(_localPosition, value); }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion value) { Write(_localRotation, value); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { Write(_localScale, value); }

    Vector3 position() const { return WorldPose().position; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    /// The world position, rotation and scale together, from one walk up the parents.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        /// Where a point of the local space this pose places lies in the world: the very steps a
        /// child's position is derived by.
        Vector3 ToWorld(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
        /// A world point in the local space this pose places (0 along a flattened axis).
        Vector3 ToLocal(Vector3 world) const;
    };
    const Pose& WorldPose() const {
        if (!_parent) return _derivedFrom == kStale ? DeriveWorldPose(nullptr) : _world;
        const Pose& parent = _parent->WorldPose();  // brings the parent's version up to date first
        return _derivedFrom == _parent->_version ? _world : DeriveWorldPose(&parent);
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

private:
    friend class World;
    friend class GameObject;
    Transform() = default;

    void DetachChild(Transform* child);
    /// Marks this pose stale; the poses below it see the change through its next version.
    void MarkWorldStale() { _derivedFrom = kStale; }
    /// Derives the pose from the parent's (nullptr at the top) and gives it a new version.
    const Pose& DeriveWorldPose(const Pose* parent) const;
    template <class Value>
    void Write(Value& field, const Value& value) {
        if (std::memcmp(&field, &value, sizeof(Value)) == 0) return;
        field = value;
        MarkWorldStale();
    }

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    // A version no pose ever has: what _derivedFrom holds while this pose must be derived again.
    // Versions are 32 bits wide: a child would wrongly keep its pose only if its parent were
    // derived again exactly 2^32 times without the child being asked once in between.
    static constexpr std::uint32_t kStale = 0;
    mutable Pose _world;
    mutable std::uint32_t _version = 1;           // of _world; never kStale
    mutable std::uint32_t _derivedFrom = kStale;  // the parent's version _world was derived from
    static inline thread_local std::uint64_t s_structureChanges = 1;
    Transform* _parent = nullptr;
    ChildList _children;
};

}  // namespace engine
