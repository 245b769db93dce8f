#pragma once
// Test support: the dice shop as far as the dice bar reads it: an UpgradesManager with five slots,
// each with its face count and its lock icon (authored hidden, as the menu makes them), wired into
// the scene root so that the bar's battle start reaches it. Without prices the shop shows nothing
// for sale, which the bar does not read.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesDataList.h"
#include "game/economy/UpgradesManager.h"
#include "game/flow/MainSceneManager.h"

namespace testing_support {

inline game::UpgradesManager& AddShopSlots(engine::Scene& scene, game::MainSceneManager& root) {
    auto& shop = scene.CreateObject("UpgradesManager").AddComponent<game::UpgradesManager>();
    for (int i = 0; i < game::kDiceShopSlotCount; ++i) {
        auto& slotObject = scene.CreateObject("dieShopSlot" + std::to_string(i), &shop.transform());
        auto& slot = slotObject.AddComponent<game::DieShop>();
        auto& lock = scene.CreateObject("lockIcon", &slotObject.transform());
        lock.SetActive(false);
        slot.lockIcon = lock;
        shop.diceShop.emplace_back(slot);
    }
    root._upgradesManager = shop;
    return shop;
}

}  // namespace testing_support
