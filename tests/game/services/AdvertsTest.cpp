// The adverts in the whole game on the local test network: the state of each rewarded advert kind
// through load, show, reward and reload (and a failed load, and an advert closed early), the
// double-coins reward from each end screen and from neither, ten warriors spawned once, and the
// banner's create and destroy order with its log lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/TestAdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/UIManager.h"
#include "game/services/AdManager.h"
#include "game/units/UnitsManager.h"
#include "support/Session.h"

namespace {

using game::AdManager;

// Runs the complete game session against the test advert network and follows an advert from load
// to payout. The fixture starts a session; the tests then move time on in frames, ask AdManager
// for an advert, and read the result in the held advert, the buttons, the unit list, the coins and
// the log. The rewarded loads begin only once frames have run after Start, so a test can still
// change the network before that. A load takes about a second and a full advert about five, and
// the waits are chosen around these lengths.
class AdvertsTest : public ::testing::Test {
protected:
    AdvertsTest() : session(testing_support::MakeSession()) {
        session->engine().log().echoErrors = false;
        session->Start();
    }

    // Rounding matters because a float product such as 1.2 * 60 may fall just beside 72.
    void Seconds(float seconds) { session->RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    void Run(const std::string& script) { testing_support::RunScriptText(*session, script); }
    AdManager& ads() { return *AdManager::TryInstance(); }
    // Casting to a reference throws std::bad_cast if the engine holds another network, so a wrong
    // setup ends the test instead of yielding null.
    engine::TestAdNetwork& network() { return dynamic_cast<engine::TestAdNetwork&>(session->engine().ads()); }
    game::MainSceneManager& root() {
        return *dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance());
    }
    game::UIManager& ui() { return *game::UIManager::TryInstance(); }
    int Coins() { return game::CurrencyMethods::GetValue(game::CurrencyType::Coins); }
    size_t Haptics() { return dynamic_cast<engine::RecordingHaptics&>(session->engine().haptics()).played.size(); }
    size_t PlayerUnits() { return game::UnitsManager::TryInstance()->playerUnits.size(); }
    // Takes the line count noted before an action, which is the index of the first line logged
    // after it.
    std::vector<std::string> LogSince(size_t first) {
        std::vector<std::string> lines;
        const auto& all = session->engine().log().lines();
        for (size_t i = first; i < all.size(); ++i) lines.push_back(all[i].text);
        return lines;
    }

    std::unique_ptr<app::GameSession> session;
};

TEST_F(AdvertsTest, EachKindLoadsIsHeldShowsOncePaysAndLoadsAgain) {
    EXPECT_FALSE(ads().rewardedAd10Warriors);
    EXPECT_FALSE(ads().loading10Warriors());
    Seconds(0.1f);  // the scene's start-up readied the network, which started both loads
    EXPECT_TRUE(ads().loading10Warriors());
    EXPECT_TRUE(ads().loadingX2Coins());
    EXPECT_FALSE(ui().TenWarriorsAdButton->activeSelf());
    Seconds(1);
    ASSERT_TRUE(ads().rewardedAd10Warriors);
    EXPECT_FALSE(ads().loading10Warriors());
    EXPECT_TRUE(ads().rewardedAdX2Coins);
    EXPECT_TRUE(ui().TenWarriorsAdButton->activeSelf());

    const size_t haptics = Haptics();
    ads().RequestRewardBasedVideo10Warriors();
    EXPECT_EQ(Haptics(), haptics + 1);
    EXPECT_FALSE(ui().TenWarriorsAdButton->activeSelf());
    // The advert is marked used when shown, not when paid, which is why closing it early still
    // spends it.
    EXPECT_TRUE(ads().rewardedAd10Warriors->used);
    EXPECT_TRUE(network().advertShowing());
    Seconds(5.1f);
    EXPECT_EQ(PlayerUnits(), 10u);
    EXPECT_FALSE(ads().rewardedAd10Warriors);  // the used advert is destroyed by the reload
    // The 5.1 seconds cover the advert but not the load that follows, so the reload is caught in
    // progress here.
    EXPECT_TRUE(ads().loading10Warriors());
    Seconds(1.1f);
    ASSERT_TRUE(ads().rewardedAd10Warriors);
    EXPECT_FALSE(ads().rewardedAd10Warriors->used);
    EXPECT_TRUE(ui().TenWarriorsAdButton->activeSelf());
    EXPECT_EQ(PlayerUnits(), 10u);  // spawned once
}

TEST_F(AdvertsTest, AnAdvertClosedEarlyStaysHeldButIsNeverShownAgainAndPaysNothing) {
    Seconds(1.2f);
    ads().RequestRewardBasedVideo10Warriors();
    Seconds(1);
    network().CloseAdvert();
    // Longer than a full advert runs, so a reward that was merely late would show up in the count
    // below.
    Seconds(6);
    EXPECT_EQ(PlayerUnits(), 0u);
    ASSERT_TRUE(ads().rewardedAd10Warriors);
    EXPECT_TRUE(ads().rewardedAd10Warriors->used);
    EXPECT_FALSE(ads().loading10Warriors());

    // A request now taps and hides the button, and nothing shows.
    ui().TenWarriorsAdButton->SetActive(true);
    const size_t haptics = Haptics();
    ads().RequestRewardBasedVideo10Warriors();
    EXPECT_EQ(Haptics(), haptics + 1);
    // The button was switched on by hand above, so finding it off proves that the request hides it
    // even with a used advert.
    EXPECT_FALSE(ui().TenWarriorsAdButton->activeSelf());
    EXPECT_FALSE(network().advertShowing());
    Seconds(6);
    EXPECT_EQ(PlayerUnits(), 0u);
}

TEST_F(AdvertsTest, AFailedLoadLogsItsErrorHoldsNothingAndTheRequestDoesNothing) {
    // Has to come before the first frames, in which both loads start.
    network().SetFillRate(0);
    const size_t first = session->engine().log().lines().size();
    Seconds(1.2f);
    EXPECT_FALSE(ads().rewardedAd10Warriors);
    EXPECT_FALSE(ads().rewardedAdX2Coins);
    EXPECT_FALSE(ads().loading10Warriors());
    const std::string failed = std::string(AdManager::kFailedLine) + engine::TestAdNetwork::kNoFillError;
    const auto lines = LogSince(first);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), failed), 2);
    EXPECT_FALSE(ui().TenWarriorsAdButton->activeSelf());
    const size_t haptics = Haptics();
    ads().RequestRewardBasedVideo10Warriors();
    ads().RequestRewardBasedVideoCoinsX2();
    // With no advert held the request ends before the tap feedback, unlike a request with a used
    // advert, which still gives it.
    EXPECT_EQ(Haptics(), haptics);
    EXPECT_FALSE(network().advertShowing());
    // Not retried until the next start of the scene.
    network().SetFillRate(1);
    // Well over the second a load needs, so a retry would have filled the slot by now.
    Seconds(3);
    EXPECT_FALSE(ads().rewardedAd10Warriors);
}

struct DoubleCoinsCase {
    const char* name;
    const char* end;  // the script line that ends the battle, or none
    int collected;
    bool fromWinScreen;
    int paid;
};

class DoubleCoinsTable : public AdvertsTest, public ::testing::WithParamInterface<DoubleCoinsCase> {};

TEST_P(DoubleCoinsTable, TheRewardPaysTheCollectedCoinsAgainFromTheShownEndScreensCoinPicture) {
    const DoubleCoinsCase& c = GetParam();
    Seconds(1.2f);
    if (*c.end) Run(std::string(c.end) + "\nframes 1\n");
    // Written after the battle has ended, so the row's amount stands whatever the battle itself
    // collected. The coin balance is read after this too, which leaves the advert's payout as the
    // difference.
    root().coinsCollectedInGame = c.collected;
    const int before = Coins();
    ads().RequestRewardBasedVideoCoinsX2();
    EXPECT_FALSE(ui().collectX2CoinsButtonWinScreen->activeSelf());
    EXPECT_FALSE(ui().collectX2CoinsButtonLoseScreen->activeSelf());
    game::CurrencyDisplay& display = *game::CurrencyDisplay::TryInstance();
    const size_t pictures = display.transform().children().size();
    // Frame by frame to the end of the advert, whose reward starts the flight.
    for (int frame = 0; frame < 6 * 60 && network().advertShowing(); ++frame) session->RunFrames(1);
    // The loop also stops at 360 frames, so this tells an advert that ended from one that ran into
    // the limit.
    EXPECT_FALSE(network().advertShowing());
    if (c.paid > 0) {
        // The first coin picture starts at the screen's coin picture.
        ASSERT_GT(display.transform().children().size(), pictures);
        const auto& start = c.fromWinScreen ? ui().coinImageWinScreen : ui().coinImageLoseScreen;
        const engine::Vector3 from = start->transform().position();
        // The newest child is the picture just launched; the loop stopped as soon as the advert
        // was over, so it has hardly moved yet.
        const engine::Vector3 at = display.transform().children().back()->position();
        EXPECT_LT(std::hypot(at.x - from.x, at.y - from.y), 20.0f);
    }
    Seconds(4);
    EXPECT_EQ(Coins(), before + c.paid);
    // The reward reads this counter without clearing it: 23 collected pays 23 more and the counter
    // stays at 23.
    EXPECT_EQ(root().coinsCollectedInGame, c.collected);
    EXPECT_TRUE(ads().rewardedAdX2Coins);  // the next one is loaded
    EXPECT_FALSE(ads().rewardedAdX2Coins->used);
}

// The third and fourth rows pay 0 for different reasons: nothing was collected, or 23 were but no
// end screen is shown. The lambda names each case after its row.
INSTANTIATE_TEST_SUITE_P(Ends, DoubleCoinsTable,
                         ::testing::Values(DoubleCoinsCase{"Win", "key space", 23, true, 23},
                                           DoubleCoinsCase{"Lose", "key d", 23, false, 23},
                                           DoubleCoinsCase{"WinWithNoCoins", "key space", 0, true, 0},
                                           DoubleCoinsCase{"NeitherScreen", "", 23, true, 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(AdvertsTest, TheBannerIsCreatedBeforeItLoadsAndAHeldOneIsDestroyedFirst) {
    Seconds(0.1f);  // the opening battle has started, which destroys any banner
    size_t first = session->engine().log().lines().size();
    ads().DestroyBannerView();
    EXPECT_TRUE(LogSince(first).empty());

    ads().RequestBannerAd();
    EXPECT_EQ(LogSince(first), (std::vector<std::string>{"Creating banner view", "Loading banner ad."}));
    Seconds(1.1f);
    EXPECT_TRUE(network().bannerShowing());
    ASSERT_TRUE(ads()._bannerView);
    EXPECT_TRUE(ads()._bannerView->loaded);

    first = session->engine().log().lines().size();
    ads().CreateBannerView();
    // The new view's line comes first because the held one is destroyed inside the creation call.
    EXPECT_EQ(LogSince(first), (std::vector<std::string>{"Creating banner view", "Destroying banner view."}));
    EXPECT_FALSE(network().bannerShowing());  // the new view is not loaded yet
    ASSERT_TRUE(ads()._bannerView);

    first = session->engine().log().lines().size();
    ads().DestroyBannerView();
    EXPECT_EQ(LogSince(first), (std::vector<std::string>{"Destroying banner view."}));
    EXPECT_FALSE(ads()._bannerView);
}

}  // namespace
