#pragma once
// DiceStatus: the state a bar die takes over from its shop slot at each battle start: its face
// count (also the highest value it rolls) and whether it is locked out of battles.
#include "engine/core/Component.h"

namespace game {

class DiceStatus : public engine::Component {
public:
    /// The face count; also the highest value a roll gives.
    int maxValue = 6;
    /// A locked die never recharges, never rolls and cannot be picked up.
    bool lockedDice = false;
    /// Kept for the authors; nothing reads or writes it.
    int timesUpgraded = 0;
};

}  // namespace game
