#pragma once
// UiEventSystem: what interface element is under a screen point.
//
// The hit element is the topmost graphic that is a raycast target, active and enabled, whose
// rectangle holds the point, outside any branch whose canvas group lets the pointer through.
// "Topmost" follows the drawing order: canvases by sortingOrder then creation, and inside a canvas
// a parent before its children and children in order, so later siblings and children lie on top.
// The pointer events themselves are routed by the input module (InterfacePointer), which asks here.
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class World;

class UiEventSystem {
public:
    /// The topmost raycast target under `screenPoint` in `world`, or nullptr.
    static Graphic* Raycast(const World& world, Vector2 screenPoint);
    /// Whether the current engine's pointer is over an interface element (false before any
    /// pointer event).
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(const World& world, Vector2 screenPoint);
};

}  // namespace engine
