#pragma once
// FreezeUnitCard: stuns every enemy fighting unit (never the enemy base) for as many seconds as
// the die shows, on top of any stun it already has, and flies the spawn effect from the card's
// spot to each of them. With `freezeAll` cleared it stuns nobody.
#include "engine/routine/Routine.h"
#include "game/cards/CardController.h"
#include "game/units/UnitsManager.h"

namespace game {

class FreezeUnitCard : public CardController {
public:
    bool freezeAll = true;
    /// Authored with the card; not read.
    UnitTemplate unitType;

    void ActivateCard(DiceController& die) override;

private:
    engine::Routine FreezeUnits(float duration);
};

}  // namespace game
