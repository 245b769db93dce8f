/*
 * Derives sizes from anchors and parents, and keeps positions in the transforms in step with them.
 * Geometry setters go through Reshape, which records anchored positions while the old geometry
 * stands, applies the change, moves the geometry count and writes the positions back. Size reads
 * go through RefreshKept, which works a rectangle out again only when the layout count has moved.
 * Hit tests and bounds map the result through the transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

RectTransform* RectOf(const Transform* t) { return t ? t->gameObject().GetComponent<RectTransform>() : nullptr; }

/// Counts the changes of any rectangle's anchors, pivot or size and of any canvas's screen, per
/// thread as Transform::structureChanges does.
thread_local std::uint64_t g_geometryChanges = 1;

/// Moves whenever a kept parent rectangle or size may have gone stale: both counts only grow.
std::uint64_t LayoutCount() { return g_geometryChanges + Transform::structureChanges(); }

struct Placement {
    RectTransform* element;
    Vector2 anchored;
};

/// Every rectangle below `t` whose chain of parents up to `t` is all rectangles, inactive ones too.
void CollectBelow(const Transform& t, std::vector<Placement>& out) {
    // The descent stops at a child without a rectangle: rectangles under it have no parent
    // rectangle, so their reference points do not depend on this geometry.
    for (Transform* child : t.children()) {
        if (RectTransform* rt = RectOf(child)) {
            out.push_back({rt, rt->anchoredPosition()});
            CollectBelow(*child, out);
        }
    }
}

}  // namespace

RectTransform::RectTransform() { Transform::NoteStructureChange(); }

// Rectangles below may keep a pointer to this one; moving the count makes them look their parent
// up again.
RectTransform::~RectTransform() { Transform::NoteStructureChange(); }

RectTransform& RectTransform::Place(const RectTransformDef& def) {
    Reshape([&] {
        _anchorMin = def.anchorMin;
        _anchorMax = def.anchorMax;
        _pivot = def.pivot;
        _sizeDelta = def.sizeDelta;
    });
    // Comes last because Reshape has just restored the old anchored position; this replaces it,
    // measured against the new anchors and pivot.
    return SetAnchoredPosition(def.anchoredPosition);
}

RectTransform& RectTransform::SetAnchorMin(Vector2 value) {
    Reshape([&] { _anchorMin = value; });
    return *this;
}

RectTransform& RectTransform::SetAnchorMax(Vector2 value) {
    Reshape([&] { _anchorMax = value; });
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
    return *this;
}

RectTransform& RectTransform::SetPivot(Vector2 value) {
    Reshape([&] { _pivot = value; });
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vector2 value) {
    Reshape([&] { _sizeDelta = value; });
    return *this;
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 value) {
    SetLocalXY(AnchorReference() + value);
    return *this;
}

Vector2 RectTransform::size() const {
    RefreshKept();
    return _size;
}

void RectTransform::RefreshKept() const {
    const std::uint64_t now = LayoutCount();
    // _keptAt starts at 0 and the geometry count at 1, so the first read works the size out.
    if (_keptAt == now) return;
    _parentRect = RectOf(transform().parent());
    const Vector2 parentSize = _parentRect ? _parentRect->size() : Vector2{0, 0};
    // Anchors 0 and 1 under an 800 wide parent with a sizeDelta of -20 give 780; equal anchors
    // give sizeDelta alone.
    _size = Mul(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
    _keptAt = now;
}

void RectTransform::ParentFrame(Vector2& size, Vector2& pivot) const {
    RefreshKept();
    if (const RectTransform* parent = _parentRect) {
        size = parent->size();
        pivot = parent->pivot();
    } else {
        size = {0, 0};
        pivot = {0.5f, 0.5f};
    }
}

Vector2 RectTransform::AnchorReference() const {
    Vector2 parentSize, parentPivot;
    ParentFrame(parentSize, parentPivot);
    // In a 200 wide parent with pivot 0.5, parentMin is -100; anchors 0.25 and 0.75 give -50 and
    // 50, and this element's pivot of 0.5 lands on 0.
    Vector2 parentMin = Mul(parentPivot, parentSize) * -1.0f;
    Vector2 low = parentMin + Mul(_anchorMin, parentSize);
    Vector2 high = parentMin + Mul(_anchorMax, parentSize);
    return low + Mul(high - low, _pivot);
}

void RectTransform::SetLocalXY(Vector2 value) {
    Vector3 local = transform().localPosition();
    local.x = value.x;
    local.y = value.y;
    transform().SetLocalPosition(local);
}

void RectTransform::Reshape(const std::function<void()>& change) {
    std::vector<Placement> below;
    // Anchored positions must be read before the change: each is the local position minus the
    // reference point, which afterwards comes from the new geometry.
    CollectBelow(transform(), below);
    Vector2 own = anchoredPosition();
    change();
    // Must move before anything is placed, or the elements below would be placed by this one's old
    // kept size.
    ++g_geometryChanges;
    PlaceSelf(own);
    // Each element's reference point depends only on its parent's size and pivot, which are final
    // now, so the order of the re-placements does not matter.
    for (const Placement& p : below) p.element->SetLocalXY(p.element->AnchorReference() + p.anchored);
}

void RectTransform::PlaceSelf(Vector2 anchored) { SetAnchoredPosition(anchored); }

void RectTransform::WorldCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = transform().TransformPoint({r.x, r.y, 0});
    corners[1] = transform().TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = transform().TransformPoint({r.x + r.width, r.y, 0});
}

namespace {
Rect Bounds(const Vector3 (&points)[4]) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vector3& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect RectTransform::canvasRect() const {
    // The root is the canvas, or the topmost rectangle when no canvas holds this one.
    const RectTransform* root = this;
    // The climb ends at the first canvas met, which may be this element itself; a parent without a
    // rectangle ends it too.
    while (!ComponentCast<const Canvas>(root)) {
        const RectTransform* parent = RectOf(root->transform().parent());
        if (!parent) break;
        root = parent;
    }
    Vector3 corners[4];
    WorldCorners(corners);
    // Local coordinates count from the root's pivot; this offset makes them count from its
    // bottom-left corner, so -400 in an 800 wide root with pivot 0.5 becomes 0.
    Vector2 origin = Mul(root->pivot(), root->size());
    for (Vector3& c : corners) {
        c = root->transform().InverseTransformPoint(c);
        c.x += origin.x;
        c.y += origin.y;
    }
    return Bounds(corners);
}

Rect RectTransform::screenRect() const {
    Vector3 corners[4];
    WorldCorners(corners);
    return Bounds(corners);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return Holds(transform().WorldPose(), rect(), screenPoint);
}

bool RectTransform::Holds(const Transform::Pose& pose, const Rect& rect, Vector2 screenPoint) {
    // A flattened element covers nothing (the inverse mapping would fold every point onto it).
    if (pose.scale.x == 0.0f || pose.scale.y == 0.0f) return false;
    Vector3 local = pose.ToLocal({screenPoint.x, screenPoint.y, 0});
    return rect.Contains({local.x, local.y});
}

void RectTransform::SetRectInParent(const Rect& area) {
    Vector2 parentSize, parentPivot;
    ParentFrame(parentSize, parentPivot);
    Vector2 delta = area.size() - Mul(_anchorMax - _anchorMin, parentSize);
    // Reshape walks the subtree and makes kept sizes stale, so an unchanged size skips it.
    if (!(delta == _sizeDelta)) SetSizeDelta(delta);
    // Set after the size, since Reshape restores the old anchored position. An area at x 30, 120
    // wide, with both pivots 0.5 in a 200 wide parent, gives 30 + 60 - 100 = -10.
    SetLocalXY(area.min() + Mul(_pivot, area.size()) - Mul(parentPivot, parentSize));
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine
