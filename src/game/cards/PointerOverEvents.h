#pragma once
// PointerOverEvents: the pointer side of a card spot or of the background behind the spots. The
// pointer entering and leaving the object's collider is raised as two inspector events, which the
// scene binds to the spot's OnStartOver / OnEndOver and to the background's OnOverStart.
#include "engine/core/Component.h"
#include "engine/event/InspectorEvent.h"
#include "engine/input/PointerEvents.h"

namespace game {

class PointerOverEvents : public engine::Component, public engine::IPointerEnterExitHandler {
public:
    engine::InspectorEvent OnEnter;
    engine::InspectorEvent OnExit;

    void OnPointerEnter(const engine::PointerEventData&) override { OnEnter.Invoke(); }
    void OnPointerExit(const engine::PointerEventData&) override { OnExit.Invoke(); }
};

}  // namespace game
