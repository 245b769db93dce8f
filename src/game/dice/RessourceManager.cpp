#include "game/dice/RessourceManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceStatus.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesManager.h"
#include "game/flow/MainSceneManager.h"

namespace game {

namespace {
// An upgrade by the bar's own control adds two faces, up to 8.
constexpr int kUpgradeStep = 2;
constexpr int kUpgradeCeiling = 8;
}  // namespace

void RessourceManager::InitDice() {
    ShowDice();
    // The shop owns the face counts: it seeds a fresh install's and draws its slots, whose face
    // counts and locks the bar then takes over. A scene without the shop keeps the statuses it has.
    MainSceneManager* root = mainSceneManager();
    UpgradesManager* shop = root ? root->_upgradesManager.get() : nullptr;
    if (shop) shop->InitUpgrade();

    // Collected afresh at every battle start, so that a battle started again in the same scene
    // pairs the same statuses with the same slots.
    _diceStatus.clear();
    for (const auto& die : dices) _diceStatus.emplace_back(die ? die->diceStatus : nullptr);

    // The shop and the bar are authored with as many slots as dice; should they ever differ, the
    // dice without a slot keep the status they have rather than reading past the end.
    const size_t paired = shop ? std::min(shop->diceShop.size(), _diceStatus.size()) : 0;
    for (size_t i = 0; i < paired; ++i) {
        const DieShop* slot = shop->diceShop[i].get();
        DiceStatus* status = _diceStatus[i].get();
        if (!slot || !status) continue;
        status->maxValue = slot->faceCount;
        status->lockedDice = slot->lockIcon && slot->lockIcon->activeSelf();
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
