#pragma once
// DiceShopSlots: what the dice bar takes over from the dice shop at a battle start, one slot per
// bar die in bar order: the slot's face count and whether its die is locked.
//
// The shop owns these values: it seeds them on a fresh install and writes them on each purchase,
// under "amountDiceList_" + the slot index. Until the shop runs in the battle scene, this is the
// one place that reads them (seeding them first, as the shop does), so that the shop can take it
// over without the dice bar changing.
#include <array>
#include <vector>

namespace game {

struct DiceShopSlot {
    /// 0 for a locked slot.
    int faceCount = 0;
    /// Whether the slot shows its lock: its die takes no part in battles.
    bool locked = true;
};

class DiceShopSlots {
public:
    /// The seed face counts of a fresh install: one six-faced die, the four others locked.
    static constexpr std::array<int, 5> valueDice{6, 0, 0, 0, 0};
    static constexpr int kSlotCount = static_cast<int>(valueDice.size());

    /// Seeds the saved face counts when slot 0 reads 0 (absent, as on a fresh install), then reads
    /// every slot. A saved face count of 0 or less is a locked slot.
    static std::vector<DiceShopSlot> InitUpgrade();
};

}  // namespace game
