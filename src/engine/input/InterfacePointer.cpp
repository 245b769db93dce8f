/*
 * Carries a press on interface elements from down to up. Press looks up the drag and click targets
 * once and stores them; Move and Release work from those, and Release clears them at the end.
 */
#include "engine/input/InterfacePointer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {
namespace {

GameObject* HitObject(const World& world, Vector2 position) {
    Graphic* hit = UiEventSystem::Raycast(world, position);
    return hit ? &hit->gameObject() : nullptr;
}

/// Either drag interface makes an object a drag target.
GameObject* FindDragTarget(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        // Both interfaces are tested at each level, so a child with only IDragHandler wins over a
        // parent with IBeginDragHandler.
        if (HasHandler<IBeginDragHandler>(o) || HasHandler<IDragHandler>(o)) return &o;
    }
    return nullptr;
}

}  // namespace

void InterfacePointer::Handle(const World& world, PointerAction action, const PointerEventData& data) {
    switch (action) {
        case PointerAction::Down: Press(world, data); break;
        case PointerAction::Move: Move(data); break;
        case PointerAction::Up: Release(world, data); break;
    }
}

void InterfacePointer::Press(const World& world, const PointerEventData& data) {
    GameObject* hit = HitObject(world, data.position);
    _held = true;
    _dragging = false;
    _pressHit = hit;
    _dragTarget = FindDragTarget(hit);
    _clickTarget = FindHandlerUpward<IPointerClickHandler>(hit);
    // Sent after the targets are stored, so a handler that rearranges the hierarchy does not
    // change what this press can drag or click.
    DeliverTo<IPointerDownHandler>(FindHandlerUpward<IPointerDownHandler>(hit),
                                   [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void InterfacePointer::Move(const PointerEventData& data) {
    if (!_held) return;
    if (!_dragging) {
        Vector2 moved = data.position - data.pressPosition;
        // The distance is a straight line from the press: at a threshold of 10, a move of (6, 8)
        // is exactly 10 and starts nothing, while (6, 9) starts the drag.
        if (!_dragTarget || moved.Magnitude() <= dragThreshold) return;
        _dragging = true;
        DeliverTo<IBeginDragHandler>(_dragTarget.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    DeliverTo<IDragHandler>(_dragTarget.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void InterfacePointer::Release(const World& world, const PointerEventData& data) {
    if (!_held) return;
    _held = false;
    DeliverTo<IPointerUpHandler>(FindHandlerUpward<IPointerUpHandler>(_pressHit.get()),
                                 [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Read after the up handlers have run, since one of them may have destroyed the target.
    GameObject* clickTarget = _clickTarget.get();
    // The hit test is repeated at the release point; two different children still make a click
    // when both lead up to the same handler.
    if (clickTarget && !_dragging &&
        FindHandlerUpward<IPointerClickHandler>(HitObject(world, data.position)) == clickTarget)
        DeliverTo<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    _pressHit.reset();
    _dragTarget.reset();
    _clickTarget.reset();
    _dragging = false;
}

}  // namespace engine
