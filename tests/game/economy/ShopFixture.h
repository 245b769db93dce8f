#pragma once
// A game session over the real content at the menu of a returning player (past both tutorials)
// with the shop's save data chosen by the test; the shop's reports to analytics are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/economy/CardChestController.h"
#include "game/economy/CollectionManager.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesManager.h"
#include "game/services/Analytics.h"
#include "support/Session.h"

namespace shop_test {

using Report = std::tuple<int, std::string, std::string>;

class ShopFixture : public ::testing::Test {
protected:
    struct Save {
        /// Saved face counts by slot; a slot left out is absent from the save.
        std::vector<int> faceCounts;
        int coins = 0;
        int nextCardId = 1;
    };

    void Start(const Save& save) {
        game::Analytics::ActionInShop.Unsubscribe(token);
        reports.clear();
        session.reset();  // one engine at a time
        session = testing_support::MakeSession();
        auto& prefs = session->engine().prefs();
        prefs.Set("FirstTimePlaying", 1);
        prefs.Set("NbTimesInMenu", 2);
        prefs.Set("totalCoins", save.coins);
        prefs.Set("nextCardId", save.nextCardId);
        for (size_t i = 0; i < save.faceCounts.size(); ++i)
            prefs.Set("amountDiceList_" + std::to_string(i), save.faceCounts[i]);
        session->Start();
        session->RunFrames(1);
        token = game::Analytics::ActionInShop.Subscribe(
            [this](int counter, std::string item, std::string result) { reports.emplace_back(counter, item, result); });
    }
    void TearDown() override { game::Analytics::ActionInShop.Unsubscribe(token); }

    game::UpgradesManager& shop() { return *game::UpgradesManager::TryInstance(); }
    game::DieShop& Slot(int i) { return *shop().diceShop.at(static_cast<size_t>(i)); }
    /// What a click on slot i's button does (the button need not be clickable).
    void Buy(int i) { shop().ActionDiceShop(Slot(i).actionButton->gameObject()); }
    int Saved(const std::string& key, int absent = -999) { return engine::Prefs::GetInt(key, absent); }
    int Coins() { return Saved("totalCoins"); }
    bool Badge() { return shop().badge() && shop().badge()->activeSelf(); }

    std::unique_ptr<app::GameSession> session;
    std::vector<Report> reports;
    engine::StaticEvent<int, std::string, std::string>::Token token = 0;
};

}  // namespace shop_test
