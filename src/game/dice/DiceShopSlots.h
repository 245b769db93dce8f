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

class DiceDataList;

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

    /// Reads every slot, seeding each slot that holds no sound value and keeping every other. A
    /// sound value is the face count of one of the die `kinds` (any positive count when the scene
    /// has no catalogue to check with), or 0 (locked) in a slot whose seed is locked. An absent
    /// value is seeded silently, as on a fresh install; anything else (text, a float, 100000 faces,
    /// a locked first slot) is damaged: one error line names the key and the value, and only that
    /// slot is seeded. A saved face count of 0 is a locked slot.
    static std::vector<DiceShopSlot> InitUpgrade(const DiceDataList* kinds);
};

}  // namespace game
