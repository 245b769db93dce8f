#pragma once
// RectTransform: an interface element's rectangle, in canvas pixels, inside its parent's.
//
// The anchors (minimum and maximum corner, fractions of the parent's rectangle) mark a reference
// area in the parent. The element is `sizeDelta` larger than that area, and `anchoredPosition` is
// where its pivot (a fraction of its own rectangle) sits relative to the anchors' reference point
// (the point of the reference area at the element's pivot). Equal anchors pin a fixed-size element
// to one point of the parent; spread anchors stretch it with the parent.
//
// Ownership of the numbers:
// - The object's Transform holds the position: localPosition (x, y) is the pivot relative to the
//   parent's pivot, in the parent's canvas pixels. Tweens and SetPosition move interface elements
//   like any object, and on an overlay canvas an element's world position is in screen pixels.
//   anchoredPosition is read from and written to that localPosition.
// - Sizes are derived from the anchors, sizeDelta and the parent's size, up to the Canvas. The
//   interface's hit test asks for them every frame, so each rectangle keeps its size and its
//   parent rectangle once found, until any rectangle's geometry or the hierarchy changes
//   (Transform::structureChanges, which rectangles also count as they come and go).
// - When a rectangle's geometry changes (its anchors, pivot or size; a canvas's screen size or
//   scale), every rectangle below it is put back at its anchored position, so elements stay where
//   their anchors hold them.
// The hit test honours the element's rotation and scale (through its transform); canvasRect and
// screenRect are axis-aligned bounds.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

/// An axis-aligned rectangle: (x, y) is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Border included; a rectangle of negative size holds nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Everything a scene builder authors about a rectangle, with the defaults of a new element: a
/// 100 x 100 box at the centre of its parent.
struct RectTransformDef {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

class RectTransform : public Component {
public:
    /// A rectangle coming or going changes the parent rectangle of the ones below it.
    RectTransform();
    ~RectTransform() override;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    /// Sets every authored value at once; the anchored position is taken against the current
    /// parent, so a builder places an element after giving it its parent. An element never placed
    /// sits at its parent's pivot.
    RectTransform& Place(const RectTransformDef& def);

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    RectTransform& SetAnchorMin(Vector2 value);
    RectTransform& SetAnchorMax(Vector2 value);
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    RectTransform& SetPivot(Vector2 value);
    RectTransform& SetSizeDelta(Vector2 value);

    /// The pivot's offset from the anchors' reference point, in the parent's canvas pixels.
    Vector2 anchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vector2 value);

    /// Width and height in canvas pixels.
    virtual Vector2 size() const;
    /// The rectangle in its own space: the pivot is the origin.
    Rect rect() const {
        Vector2 s = size();
        return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
    }
    /// The rectangle in its canvas, in canvas pixels from the canvas's bottom-left corner (in the
    /// topmost rectangle's space when there is no canvas above).
    Rect canvasRect() const;
    /// The rectangle on the screen, in pixels (the bounds of its world corners).
    Rect screenRect() const;
    /// Whether a screen point lies on the element (rotation and scale included).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// The same test for an element at world pose `pose` with rectangle `rect` (its rect()).
    static bool Holds(const Transform::Pose& pose, const Rect& rect, Vector2 screenPoint);

    /// Moves and sizes the element so that it covers `area`, given in the parent's rectangle with
    /// the origin at the parent's bottom-left corner. Anchors and pivot stay; layout groups use it.
    void SetRectInParent(const Rect& area);

    /// The canvas this element belongs to (itself for a canvas), or nullptr.
    Canvas* canvas() const;

protected:
    /// Runs a geometry change, then puts this element and everything below it back at their
    /// anchored positions.
    void Reshape(const std::function<void()>& change);
    /// Puts this element at `anchored` after a geometry change (a canvas places itself instead).
    virtual void PlaceSelf(Vector2 anchored);

private:
    /// The parent rectangle's size and pivot (zero size without a parent rectangle).
    void ParentFrame(Vector2& size, Vector2& pivot) const;
    /// Brings the kept parent rectangle and size up to date.
    void RefreshKept() const;
    /// The anchors' reference point, relative to the parent's pivot.
    Vector2 AnchorReference() const;
    void SetLocalXY(Vector2 value);
    /// The world positions of the four corners, from the bottom-left, counter-clockwise.
    void WorldCorners(Vector3 (&corners)[4]) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    // Kept from the last RefreshKept, current while the layout count it was made at stands.
    mutable const RectTransform* _parentRect = nullptr;
    mutable Vector2 _size;
    mutable std::uint64_t _keptAt = 0;
};

}  // namespace engine
