#include "game/dice/DiceShopSlots.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/dice/DiceDataList.h"
#include "game/flow/SaveUtils.h"

namespace game {

namespace {

/// What is wrong with a slot's saved value, or nothing when it is one the shop could have written.
std::optional<std::string> Damage(const engine::PrefValue& saved, int seed, const DiceDataList* kinds) {
    const auto* faceCount = std::get_if<std::int32_t>(&saved);
    if (!faceCount) return fmt::format("holds {}, not a face count", engine::Shown(saved));
    // A slot that starts locked may be locked again; the first slot always holds a die.
    if (*faceCount == 0) {
        if (seed == 0) return std::nullopt;
        return std::string("holds 0 (locked), but this slot always holds a die");
    }
    if (*faceCount < 0 || (kinds && !kinds->GetDieByFaceCount(*faceCount))) {
        std::string known;
        if (kinds)
            for (const DieData& die : kinds->diceData) known += (known.empty() ? "" : ", ") + std::to_string(die.faceCount);
        return fmt::format("holds {}, which is no die kind's face count{}", *faceCount,
                           known.empty() ? "" : " (" + known + ")");
    }
    return std::nullopt;
}

/// The face count of one slot: its saved value when that is sound, else its seed, saved in its
/// place (silently when nothing was saved, with one error line when the value was damaged).
int ReadSlot(int slot, const DiceDataList* kinds) {
    const std::string key = SaveKeys::AmountDiceList(slot);
    const int seed = DiceShopSlots::valueDice[static_cast<size_t>(slot)];
    const std::optional<engine::PrefValue> saved = engine::Engine::Current().prefs().Get(key);
    if (saved) {
        const std::optional<std::string> damage = Damage(*saved, seed, kinds);
        if (!damage) return std::get<std::int32_t>(*saved);
        engine::Log::Error(fmt::format("Saved dice slot \"{}\" {}; the slot starts again from {}", key, *damage, seed));
    }
    engine::Prefs::SetInt(key, seed);
    return seed;
}

}  // namespace

std::vector<DiceShopSlot> DiceShopSlots::InitUpgrade(const DiceDataList* kinds) {
    std::vector<DiceShopSlot> slots;
    for (int i = 0; i < kSlotCount; ++i) {
        const int faceCount = ReadSlot(i, kinds);
        // A locked slot keeps the face count 0, as the shop leaves it.
        slots.push_back(faceCount > 0 ? DiceShopSlot{faceCount, false} : DiceShopSlot{0, true});
    }
    return slots;
}

}  // namespace game
