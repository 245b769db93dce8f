#pragma once
// InterfacePointer: turns pointer actions into press, drag and click events on interface elements.
//
// The element hit is the topmost raycast target under the pointer (UiEventSystem::Raycast); each
// event goes to the nearest object from that element up that handles it (PointerEvents.h).
//   press    pointer down: IPointerDownHandler of the element under the pointer
//   drag     once the held pointer has moved farther than `dragThreshold` from where it was
//            pressed: IBeginDragHandler then IDragHandler of the pressed element; then IDragHandler
//            on every later move. Only an element that handles dragging starts a drag.
//   release  pointer up: IPointerUpHandler of the pressed element, wherever the pointer is now
//   click    after the release, IPointerClickHandler of the pressed element, when the release is
//            over that same click handler and no drag began
// Targets are held weakly: an element destroyed during a press simply hears nothing more.
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class World;

class InterfacePointer {
public:
    /// How far, in screen pixels, a pressed pointer moves before a drag begins.
    float dragThreshold = 10.0f;

    void Handle(const World& world, PointerAction action, const PointerEventData& data);

    /// The element pressed while the pointer is held (nullptr otherwise, or when it is gone).
    GameObject* pressed() const { return _pressHit.get(); }
    bool dragging() const { return _dragging; }
    /// Takes over a press held across a scene load: held or not, with no target (they are gone).
    void RestoreHeld(bool held) {
        _held = held;
        _dragging = false;
        _pressHit = _dragTarget = _clickTarget = {};
    }

private:
    void Press(const World& world, const PointerEventData& data);
    void Move(const PointerEventData& data);
    void Release(const World& world, const PointerEventData& data);

    bool _held = false;
    bool _dragging = false;
    Ref<GameObject> _pressHit;
    Ref<GameObject> _dragTarget;
    Ref<GameObject> _clickTarget;
};

}  // namespace engine
