/*
 * Drives a panel's input, raycast blocking and opacity from one flag, without a fade.
 */
#include "game/util/UI.h"

#include "engine/ui/CanvasGroup.h"

namespace game {

void UI::SetValue(engine::CanvasGroup& canvasGroup, bool value) {
    canvasGroup.interactable = value;
    canvasGroup.blocksRaycasts = value;
    canvasGroup.alpha = value ? 1.0f : 0.0f;
}

}  // namespace game
