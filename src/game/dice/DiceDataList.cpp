/*
 * Scans the kinds in list order, so the first of any duplicates wins.
 */
#include "game/dice/DiceDataList.h"

namespace game {

const DieData* DiceDataList::GetDieByFaceCount(int faceCount) const {
    for (const DieData& die : diceData)
        if (die.faceCount == faceCount) return &die;
    return nullptr;
}

}  // namespace game
