#include "game/cards/SpawnUnitCard.h"

#include "game/dice/DiceController.h"

namespace game {

void SpawnUnitCard::ActivateCard(DiceController& die) {
    // No OnCardPlayed here: the spawn is the card's whole answer.
    StartRoutine(SpawnRoutine(numberOverride != 0 ? numberOverride : die.value));
}

engine::Routine SpawnUnitCard::SpawnRoutine(int count) {
    // Runs at once, inside the play, while the touch manager still names this card's spot: the
    // units manager flies each unit's spawn effect from there.
    if (UnitsManager* units = UnitsManager::Instance()) units->SpawnUnits(unitType, true, count);
    co_return;
}

}  // namespace game
