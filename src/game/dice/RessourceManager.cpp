#include "game/dice/RessourceManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceShopSlots.h"
#include "game/dice/DiceStatus.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {
// An upgrade by the bar's own control adds two faces, up to 8.
constexpr int kUpgradeStep = 2;
constexpr int kUpgradeCeiling = 8;
}  // namespace

void RessourceManager::InitDice() {
    ShowDice();
    const GameManager* gm = GameManager::TryInstance();
    const std::vector<DiceShopSlot> slots = DiceShopSlots::InitUpgrade(gm ? gm->_diceData.get() : nullptr);

    // Collected afresh at every battle start, so that a battle started again in the same scene
    // pairs the same statuses with the same slots.
    _diceStatus.clear();
    for (const auto& die : dices) _diceStatus.emplace_back(die ? die->diceStatus : nullptr);

    // The shop and the bar are authored with as many slots as dice; should they ever differ, the
    // dice without a slot keep the status they have rather than reading past the end.
    const size_t paired = std::min(slots.size(), _diceStatus.size());
    for (size_t i = 0; i < paired; ++i) {
        if (DiceStatus* status = _diceStatus[i].get()) {
            status->maxValue = slots[i].faceCount;
            status->lockedDice = slots[i].locked;
        }
    }

    for (size_t i = 0; i < dices.size(); ++i) {
        DiceController* die = dices[i].get();
        if (!die) continue;
        die->cooldown = diceCooldown;
        DiceStatus* status = i < _diceStatus.size() ? _diceStatus[i].get() : nullptr;
        const bool locked = status && status->lockedDice;
        die->SetLockState(locked);
        if (!die->diceStatus || !die->diceStatus->lockedDice) die->Init();
    }
}

void RessourceManager::ShowDice() { SetDiceActive(true); }

void RessourceManager::HideDice() { SetDiceActive(false); }

void RessourceManager::SetDiceActive(bool active) {
    for (const auto& die : dices)
        if (die) die->gameObject().SetActive(active);
}

void RessourceManager::UnlockDice() {
    for (size_t i = 0; i < dices.size(); ++i) {
        DiceController* die = dices[i].get();
        if (!die || !die->diceStatus || !die->diceStatus->lockedDice) continue;
        if (i < _diceStatus.size() && _diceStatus[i]) _diceStatus[i]->lockedDice = false;
        die->diceStatus->lockedDice = false;
        die->SetLockState(false);
        die->Init();
        return;
    }
}

void RessourceManager::UpgradeDice(DiceController& die) {
    if (!die.diceStatus || die.diceStatus->maxValue >= kUpgradeCeiling) return;
    die.diceStatus->maxValue += kUpgradeStep;
    die.Init();
}

}  // namespace game
