#pragma once
// DiceBarElement: the pointer side of a bar die. A press on the die's bar element and the start of
// a drag from it are raised as inspector events, which the scene binds to the touch manager.
#include "engine/core/Component.h"
#include "engine/event/InspectorEvent.h"
#include "engine/input/PointerEvents.h"

namespace game {

class DiceBarElement : public engine::Component, public engine::IPointerDownHandler, public engine::IBeginDragHandler {
public:
    engine::InspectorEvent OnPress;
    engine::InspectorEvent OnDragStart;

    void OnPointerDown(const engine::PointerEventData&) override { OnPress.Invoke(); }
    void OnBeginDrag(const engine::PointerEventData&) override { OnDragStart.Invoke(); }
};

}  // namespace game
