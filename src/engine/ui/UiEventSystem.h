#pragma once
// UiEventSystem: what interface element is under a screen point.
//
// The hit element is the topmost graphic that is a raycast target, active and enabled, whose
// rectangle holds the point, outside any branch whose canvas group lets the pointer through.
// "Topmost" follows the drawing order: canvases by sortingOrder then creation, and inside a canvas
// a parent before its children and children in order, so later siblings and children lie on top.
// The pointer events themselves are routed by the input module (InterfacePointer), which asks here.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SameBits.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class World;

/// What one caller's last pointer-over test found, rectangle by rectangle in the order asked: a
/// rectangle whose world pose and rectangle are, bit for bit, those of the same turn of the last
/// test at the same point holds the point or not as it did then, without the arithmetic. The hover
/// check asks every frame at a pointer that rarely moves, over an interface that rarely moves. A
/// test that meets other rectangles than the last one works them out and keeps those instead.
class ContainmentMemo {
public:
    /// RectTransform::Holds(pose, rect, screenPoint), answered from turn `turn` of the last test
    /// when that turn's inputs were the same.
    /// (Inline: asked for every rectangle under a still pointer on every frame.)
    bool Holds(std::size_t turn, const Transform::Pose& pose, const Rect& rect, Vector2 screenPoint) {
        if (turn < _entries.size()) {
            const Entry& entry = _entries[turn];
            if (entry.known && SameBits(entry.pose, pose) && SameBits(entry.rect, rect) && SameBits(entry.point, screenPoint))
                return entry.holds;
        }
        return Learn(turn, pose, rect, screenPoint);
    }

private:
    /// Works turn `turn` out and keeps it.
    bool Learn(std::size_t turn, const Transform::Pose& pose, const Rect& rect, Vector2 screenPoint);

    struct Entry {
        Transform::Pose pose;
        Rect rect;
        Vector2 point;
        bool known = false;  // a turn no test has reached yet
        bool holds = false;
    };
    std::vector<Entry> _entries;
};

class UiEventSystem {
public:
    /// The topmost raycast target under `screenPoint` in `world`, or nullptr.
    static Graphic* Raycast(const World& world, Vector2 screenPoint);
    /// Whether the current engine's pointer is over an interface element (false before any
    /// pointer event).
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(const World& world, Vector2 screenPoint);
    /// The same, with the memo of a caller that asks again and again.
    static bool IsPointerOverUI(const World& world, Vector2 screenPoint, ContainmentMemo& memo);
};

}  // namespace engine
