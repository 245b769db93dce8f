/*
 * Turns a pointer click into the click sound followed by onClick, provided the button and its
 * canvas groups allow it at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/services/Audio.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    Audio::Play(clickSound);
    onClick.Invoke();
}

}  // namespace engine
