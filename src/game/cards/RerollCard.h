#pragma once
// RerollCard: rolls the die that was just spent on it again, so it is ready at once with a new
// value (a roll like any other: it counts in the saved number of rolls).
#include "game/cards/CardController.h"

namespace game {

class RerollCard : public CardController {
public:
    void ActivateCard(DiceController& die) override;
};

}  // namespace game
