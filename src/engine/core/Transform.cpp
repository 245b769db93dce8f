/*
 * Converts between local and world space and re-parents transforms. The world setters turn their
 * value into a local one through the parent. The getters read the cached pose, which
 * DeriveWorldPose rebuilds from the parent's once stale.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A parent from this transform's own subtree is refused: the cycle would make walks up the
    // parents endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before the links change, while the pose still derives through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    if (_parent) _parent->DetachChild(this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    // Versions are counted per transform, so the new parent's could equal the remembered one and
    // pass an outdated pose as current.
    MarkWorldStale();
    NoteStructureChange();
    gameObject().RefreshActiveInHierarchy();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

void Transform::DetachChild(Transform* child) { _children.Erase(child); }

const Transform::Pose& Transform::DeriveWorldPose(const Pose* parent) const {
    if (!parent) {
        _world = {_localPosition, _localRotation, _localScale};
        _derivedFrom = kStale + 1;  // anything but kStale: a pose at the top has no parent to follow
    } else {
        _world = {parent->ToWorld(_localPosition), parent->rotation * _localRotation,
                  Vector3::Scale(parent->scale, _localScale)};
        _derivedFrom = _parent->_version;
    }
    // On wrapping, 0xFFFFFFFF is followed by 1, skipping kStale.
    if (++_version == kStale) ++_version;
    return _world;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldPose().ToWorld(local); }

Vector3 Transform::Pose::ToLocal(Vector3 world) const {
    Vector3 v = rotation.Inverse() * (world - position);
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldPose().ToLocal(world); }

void Transform::SetPosition(Vector3 world) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as (14 - 10) / 2 =
    // 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return WorldPose().rotation; }

void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(_parent ? _parent->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const { return WorldPose().scale; }

}  // namespace engine
