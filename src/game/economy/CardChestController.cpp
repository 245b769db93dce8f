/*
 * Keeps a chest's price label and unlock button up to date; SetLockState and SetCompleted both
 * write the button's `interactable`, so the later call decides.
 */
#include "game/economy/CardChestController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void CardChestController::SetPrice(int value) {
    price = value;
    if (priceText) priceText->text = std::to_string(value);
}

// True makes the button clickable, false blocks it.
void CardChestController::SetLockState(bool state) {
    if (unlockButton) unlockButton->interactable = state;
}

void CardChestController::SetCompleted(bool state) {
    if (commingSoonImage) commingSoonImage->SetActive(state);
    if (unlockButton) unlockButton->interactable = !state;
    if (priceText) priceText->text = kCompletedPriceText;
}

}  // namespace game
