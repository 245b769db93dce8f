// Dump section of the dice bar: the base cooldown and, per bar die in bar order, whether it is
// ready, its value, its recharge, its lock and its face count.
#include "app/StateDump.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceStatus.h"
#include "game/dice/RessourceManager.h"

namespace app {

void AddDiceSections(std::vector<DumpSection>& sections);

void AddDiceSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* bar = game::RessourceManager::TryInstance();
        if (!bar) return;
        Json dices = Json::array();
        for (const auto& ref : bar->dices) {
            const game::DiceController* die = ref.get();
            if (!die) {
                dices.push_back(nullptr);
                continue;
            }
            const game::DiceStatus* status = die->diceStatus.get();
            dices.push_back({{"ready", die->ready},
                             {"value", die->value},
                             {"cooldown", Readable(die->cooldown)},
                             {"currentCD", Readable(die->currentCD())},
                             {"lockedDice", status ? Json(status->lockedDice) : Json(nullptr)},
                             {"maxValue", status ? Json(status->maxValue) : Json(nullptr)}});
        }
        dump["RessourceManager"] = {{"diceCooldown", Readable(bar->diceCooldown)}, {"dices", dices}};
    });
}

}  // namespace app
