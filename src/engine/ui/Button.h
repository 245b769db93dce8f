#pragma once
// Button: a control that raises onClick when the pointer is pressed and released on it (a click,
// see InterfacePointer) while it is interactable, itself and through every canvas group above.
// The button is hit through a graphic on its object or below it (usually its Image).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/event/InspectorEvent.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    /// Multiplies the colour of the pictures on the button's object and below it while it cannot
    /// be clicked, so a player sees at once which controls are off (greyed and a little faded).
    Color disabledColor{0.5f, 0.5f, 0.55f, 0.7f};
    InspectorEvent onClick;
    /// The sound a click plays (none when empty).
    std::string clickSound;

    /// Its own flag and every canvas group above agree.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
