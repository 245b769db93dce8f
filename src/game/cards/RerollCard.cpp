/*
 * Raises OnCardPlayed through the base first, then rolls the spent die.
 */
#include "game/cards/RerollCard.h"

#include "game/dice/DiceController.h"

namespace game {

void RerollCard::ActivateCard(DiceController& die) {
    CardController::ActivateCard(die);
    die.RollDice();
}

}  // namespace game
