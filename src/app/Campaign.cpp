/*
 * Plays battles back to back and spends the coins between them. Play starts the session if needed,
 * then for each battle buys through Shop, notes the level and the owned setup, hands the fight to
 * Autoplay and leaves the end screen for the next menu. State is read from the game's managers,
 * while changes go through RunPlayerRoad clicks, with frames run after them before the game is
 * read again.
 */
#include "app/Campaign.h"

#include <climits>
#include <exception>
#include <optional>
#include <ostream>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/economy/CardChestController.h"
#include "game/economy/CurrencyMethods.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesDataList.h"
#include "game/economy/UpgradesManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveUtils.h"
#include "scenes/MenuSetup.h"

namespace app {

namespace {

// Frames for a scene load to settle into its menu, and for the chest's reveal to end (1.5 s).
constexpr int kSettleFrames = 3;
// At 1/60 s a frame the reveal's 1.5 s take 90 frames, so 100 leaves ten to spare.
constexpr int kRevealFrames = 100;

/// A purchase the shop offers now: the button's name, what it buys and its price.
struct Offer {
    std::string button;
    std::string what;
    int price = INT_MAX;
};

bool Clickable(const engine::Ref<engine::Button>& button) {
    return button && button->IsInteractable() && button->gameObject().activeInHierarchy();
}

/// The cheapest purchase the balance pays for, if any.
std::optional<Offer> CheapestOffer(const game::UpgradesManager& shop) {
    const int coins = game::CurrencyMethods::GetValue(game::CurrencyType::Coins);
    std::optional<Offer> best;
    auto consider = [&](Offer offer) {
        // The test is strict, so on equal prices the earlier offer stays: dice slots in order,
        // then the chest. With 50 coins and prices 60, 40 and 40, the first is out of reach and
        // the second wins.
        if (offer.price <= coins && (!best || offer.price < best->price)) best = std::move(offer);
    };
    for (size_t i = 0; i < shop.diceShop.size(); ++i) {
        const game::DieShop* slot = shop.diceShop[i].get();
        const game::DieShopState state = shop.GetSlotState(i);
        if (!slot || !Clickable(slot->actionButton)) continue;
        if (state != game::DieShopState::ForSale && state != game::DieShopState::Upgradable) continue;
        const int next = game::UpgradesDataList::NextFaceCount(slot->faceCount);
        consider({scenes::DieShopButtonName(static_cast<int>(i)), fmt::format("die {} to d{}", i + 1, next), slot->price});
    }
    if (const game::CardChestController* chest = shop.cardChest.get(); chest && Clickable(chest->unlockButton))
        consider({"unlockButton", "a card", chest->price});
    return best;
}

// The manager counts levels from 0, players from 1. Without a manager the answer is 0.
int LevelNumber() {
    const game::GameManager* gm = game::GameManager::TryInstance();
    return gm ? gm->levelToPlay + 1 : 0;
}

}  // namespace

Campaign::Campaign(GameSession& session) : _session(session) {}

std::vector<std::string> Campaign::Shop() {
    std::vector<std::string> bought;
    // The shop is looked up and priced anew on each round, since a purchase changes the balance
    // and may change what a slot offers.
    while (const game::UpgradesManager* shop = game::UpgradesManager::TryInstance()) {
        std::optional<Offer> offer = CheapestOffer(*shop);
        if (!offer) break;
        RunPlayerRoad(_session, "click " + offer->button);
        _session.RunFrames(1);
        // The chest's reveal covers the shop until it ends.
        if (offer->button == "unlockButton") _session.RunFrames(kRevealFrames);
        bought.push_back(fmt::format("{} for {}", offer->what, offer->price));
    }
    return bought;
}

void Campaign::LeaveEndScreen(Autoplay::Result result) {
    RunPlayerRoad(_session, result == Autoplay::Result::Victory ? "click nextButton" : "click retryButton");
    _session.RunFrames(kSettleFrames);
}

std::vector<Campaign::Battle> Campaign::Play(int battles, std::ostream& out, int untilLevel) {
    if (!_session.started()) {
        auto& prefs = _session.engine().prefs();
        // Both values have to be in place before Start. NbTimesInMenu is only raised, so a save
        // with 5 keeps its 5.
        if (game::SaveUtils::GetFirstTimePlaying() != 1) prefs.Set("FirstTimePlaying", 1);
        if (game::SaveUtils::GetNbTimesInMenu() < 2) prefs.Set("NbTimesInMenu", 2);
        _session.Start();
    }
    _session.RunFrames(kSettleFrames);
    std::vector<Battle> played;
    for (int n = 1; n <= battles; ++n) {
        Battle battle;
        // Shopping comes first so that level and setup describe what the battle is really played
        // with.
        battle.bought = Shop();
        battle.level = LevelNumber();
        battle.owned = PlayerSetup::Read(_session.engine(), game::kDiceShopSlotCount);
        std::ostringstream waves;  // the bot's own lines are not the campaign's
        battle.result = Autoplay(_session).Play(waves).result;
        battle.coins = game::CurrencyMethods::GetValue(game::CurrencyType::Coins);
        out << fmt::format("battle {}: level {} {}, {} coins; bought: {}\n", n, battle.level, ToString(battle.result),
                           battle.coins, battle.bought.empty() ? "nothing" : fmt::format("{}", fmt::join(battle.bought, ", ")));
        played.push_back(battle);
        // The battle is already in the list, so it still counts. The default untilLevel of 0
        // matches no level counted from 1.
        if (battle.result == Autoplay::Result::Unfinished || battle.level == untilLevel) break;
        LeaveEndScreen(battle.result);
    }
    out << fmt::format("reached level {} after {} battles, {} coins left\n", LevelNumber(), played.size(),
                       game::CurrencyMethods::GetValue(game::CurrencyType::Coins));
    return played;
}

int RunCampaign(GameSession& session, int battles, std::ostream& out, std::ostream& err) {
    try {
        Campaign(session).Play(battles, out);
        return 0;
    } catch (const std::exception& e) {
        err << "dicesiege: the campaign cannot go on: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace app
