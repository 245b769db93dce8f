#pragma once
// SpawnUnitCard: sets out friendly units in rows in front of the player's base, as many as the
// die shows (or always `numberOverride` of them). It raises no OnCardPlayed.
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/cards/CardController.h"
#include "game/units/UnitsManager.h"

namespace game {

class SpawnUnitCard : public CardController {
public:
    /// The unit to spawn.
    UnitTemplate unitType;
    /// 0: as many units as the die's value; otherwise always this many.
    int numberOverride = 0;
    /// Authored with the card; the spawn does not use its position.
    engine::Ref<engine::GameObject> spawnPosition;

    void ActivateCard(DiceController& die) override;

private:
    engine::Routine SpawnRoutine(int count);
};

}  // namespace game
