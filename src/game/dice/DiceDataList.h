#pragma once
// DiceDataList: the die-kind catalogue, an authored data asset shared read-only while the game runs.
// It holds one kind for each face count a die can have (4, 6, 8, 10, 12 and 20).
#include <vector>

#include "game/dice/DieData.h"

namespace game {

class DiceDataList {
public:
    std::vector<DieData> diceData;

    /// The first kind with `faceCount` faces, or nullptr when the catalogue has none.
    const DieData* GetDieByFaceCount(int faceCount) const;
};

}  // namespace game
