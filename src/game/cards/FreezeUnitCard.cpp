#include "game/cards/FreezeUnitCard.h"

#include "game/cards/TouchManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/units/UnitAttackerController.h"

namespace game {

void FreezeUnitCard::ActivateCard(DiceController& die) {
    CardController::ActivateCard(die);
    StartRoutine(FreezeUnits(static_cast<float>(die.value)));
}

engine::Routine FreezeUnitCard::FreezeUnits(float duration) {
    UnitsManager* units = UnitsManager::Instance();
    if (!units || !freezeAll) co_return;
    // The effects fly from the spot of the card being played, which the touch manager still names.
    TouchManager* touch = TouchManager::Instance();
    const WorlCardSpotController* spot = touch ? touch->CardSelected.get() : nullptr;
    for (const IUnitRef& enemy : units->enemyUnits) {
        // Only fighting units can be stunned.
        auto* attacker = dynamic_cast<UnitAttackerController*>(enemy.get());
        if (!attacker) continue;
        attacker->ApplyStunStatus(duration);
        if (spot) units->InstantiateFXStorage(spot->transform().position(), attacker->transform().position());
    }
}

}  // namespace game
