#include "game/dice/DiceShopSlots.h"

#include "engine/prefs/Prefs.h"
#include "game/flow/SaveUtils.h"

namespace game {

std::vector<DiceShopSlot> DiceShopSlots::InitUpgrade() {
    using engine::Prefs;
    if (Prefs::GetInt(SaveKeys::AmountDiceList(0), 0) == 0)
        for (int i = 0; i < kSlotCount; ++i) Prefs::SetInt(SaveKeys::AmountDiceList(i), valueDice[static_cast<size_t>(i)]);

    std::vector<DiceShopSlot> slots;
    for (int i = 0; i < kSlotCount; ++i) {
        const int saved = Prefs::GetInt(SaveKeys::AmountDiceList(i), 0);
        // A locked slot keeps the face count 0, as the shop leaves it.
        slots.push_back(saved > 0 ? DiceShopSlot{saved, false} : DiceShopSlot{0, true});
    }
    return slots;
}

}  // namespace game
