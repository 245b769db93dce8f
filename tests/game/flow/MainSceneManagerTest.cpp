// The battle scene's root: the level-index clamp, the opening battle and the answers to a battle's end.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/SaveUtils.h"

using namespace engine;
using namespace game;

namespace {

// What a player has on disk before the scene loads. The tests fill it by position, so {3, 0, 1}
// means 3 coins, FirstTimePlaying 0 and NbTimesInMenu 1.
struct Saved {
    int coins;
    int firstTimePlaying;
    int nbTimesInMenu;
};

class MainSceneManagerTest : public ::testing::Test {
protected:
    // Loads a battle scene from the given save. The prefs are written before LoadNow because
    // start-up acts on them, and the Step after it runs the scene's first frame, so root is ready
    // when Build returns. The catalogue's levels stay default-constructed: their number is what
    // these tests need.
    void Build(const Saved& saved, int levels = 10) {
        // Zero coins leave the key unwritten, so those cases also cover a save without a balance.
        if (saved.coins) e.prefs().Set("totalCoins", saved.coins);
        e.prefs().Set("FirstTimePlaying", saved.firstTimePlaying);
        e.prefs().Set("NbTimesInMenu", saved.nbTimesInMenu);
        auto catalog = std::make_shared<LevelDataList>();
        catalog->listLevels.resize(static_cast<size_t>(levels));
        e.scenes().Register("MainCard", [catalog](Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>()._LevelManager = catalog;
            scene.CreateObject("Root").AddComponent<MainSceneManager>();
        });
        e.scenes().LoadNow("MainCard");
        e.Step();
        root = dynamic_cast<MainSceneManager*>(SceneContextManager::Instance());
    }
    int Coins() { return CurrencyMethods::GetValue(CurrencyType::Coins); }
    Engine e;
    // Points into the scene that Build loaded; null until Build has run.
    MainSceneManager* root = nullptr;
};

struct EndCase {
    const char* name;
    Saved saved;
    int coinsAfter;
};

class GameOverCoins : public MainSceneManagerTest, public ::testing::WithParamInterface<EndCase> {};

// Raises the defeat event directly and checks two coin rules. A first loss with fewer than 5 coins
// pays 5, so 4 becomes 9. Otherwise, with NbTimesInMenu at 1, a balance under 50 is lifted to 50.
// FirstTimePlaying ends at 1 in all rows, whether or not coins were paid.
TEST_P(GameOverCoins, ConsolationOrTopUp) {
    Build(GetParam().saved);
    root->OnGameOver.Invoke();
    EXPECT_EQ(Coins(), GetParam().coinsAfter);
    EXPECT_FALSE(root->gameHasStarted);
    EXPECT_FALSE(root->isVictory);
    EXPECT_EQ(SaveUtils::GetFirstTimePlaying(), 1);
}

// The rows sit on the edges of both rules: 4 against 5 coins, 3 against 50, and NbTimesInMenu 0, 1
// and 2. {3, 0, 1} meets both conditions and gets 8, which shows that the consolation excludes the
// top-up. With INT_MIN, working out the missing amount as 50 minus the balance would overflow an
// int.
INSTANTIATE_TEST_SUITE_P(
    Table, GameOverCoins,
    ::testing::Values(EndCase{"FourCoinsFirstLossAddsFive", {4, 0, 0}, 9},
                      EndCase{"FiveCoinsFirstLossAddsNothing", {5, 0, 0}, 5},
                      EndCase{"FirstLossTakesConsolationNotTopUp", {3, 0, 1}, 8},
                      EndCase{"ThreeCoinsMidTutorialTopsUpToFifty", {3, 1, 1}, 50},
                      EndCase{"FiveCoinsFirstLossButMidTutorialTopsUp", {5, 0, 1}, 50},
                      EndCase{"TutorialNotStartedNoTopUp", {3, 1, 0}, 3},
                      EndCase{"TutorialFinishedNoTopUp", {3, 1, 2}, 3},
                      EndCase{"FiftyCoinsNoTopUp", {50, 1, 1}, 50},
                      EndCase{"NegativeBalanceTopsUpToFifty", {-20, 1, 1}, 50},
                      EndCase{"LowestBalanceTopsUpToFifty", {INT_MIN, 1, 1}, 50}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The same save gives 8 coins on a defeat, so an unchanged 3 shows that a victory skips the coin
// rules. FirstTimePlaying stays 0, so a later loss still counts as the first.
TEST_F(MainSceneManagerTest, SuccessKeepsTheOpeningBattlesAndTheCoins) {
    Build({3, 0, 1});
    root->OnSuccess.Invoke();
    EXPECT_TRUE(root->isVictory);
    EXPECT_FALSE(root->gameHasStarted);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(e.prefs().Get("FirstTimePlaying"), PrefValue(0));
}

// Invoking the event bypasses EndBattle, which lets one outcome through; the listeners themselves
// keep no such guard.
TEST_F(MainSceneManagerTest, EndEventRaisedTwiceRepeatsTheCoinRules) {
    Build({0, 0, 0});
    root->OnGameOver.Invoke();  // 0 -> 5 (first loss)
    root->OnGameOver.Invoke();  // now a later loss: 5 coins, tutorial not begun: nothing
    EXPECT_EQ(Coins(), 5);
}

struct OutcomeCase {
    const char* name;
    bool first, second;  // victory or defeat, in the order the ends come
    const char* ignored;
};

class OneOutcome : public MainSceneManagerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Ends the battle twice through EndBattle with opposite outcomes. The first one stands: the second
// raises no event, changes neither isVictory nor the coins, and leaves a log line.
TEST_P(OneOutcome, TheOtherEndIsIgnoredAndLogged) {
    const OutcomeCase& c = GetParam();
    e.log().echoErrors = false;
    Build({3, 1, 1});  // a defeat would top the coins up to 50
    int successes = 0, overs = 0;
    root->OnSuccess.AddListener([&] { ++successes; });
    root->OnGameOver.AddListener([&] { ++overs; });
    root->EndBattle(c.first);
    // Read after the first end, so a top-up paid by that end is part of the baseline: 50 when the
    // battle was lost first, 3 when it was won first.
    const int coins = Coins();
    root->EndBattle(c.second);
    EXPECT_EQ(successes, c.first ? 1 : 0);
    EXPECT_EQ(overs, c.first ? 0 : 1);
    EXPECT_EQ(root->isVictory, c.first);
    EXPECT_EQ(Coins(), coins) << "the ignored end pays nothing";
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(e.log().lines().empty());
    EXPECT_EQ(e.log().lines().back().text, std::string("MainSceneManager: ") + c.ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OneOutcome,
    ::testing::Values(OutcomeCase{"WonThenLost", true, false, "the battle is already won; a defeat is ignored"},
                      OutcomeCase{"LostThenWon", false, true, "the battle is already lost; a victory is ignored"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A listener attached with Bind while the scene is being built must run before the root's own
// answer, which clears gameHasStarted. The listener records the flag at the moment it is called,
// so true proves the order.
TEST_F(MainSceneManagerTest, EditorListenersRunBeforeTheRoot) {
    std::vector<bool> seen;
    e.scenes().Register("Bound", [&seen](Scene& scene) {
        auto& r = scene.CreateObject("Root").AddComponent<MainSceneManager>();
        r.OnSuccess.Bind([&seen, &r] { seen.push_back(r.gameHasStarted); });
    });
    e.prefs().Set("FirstTimePlaying", 1);
    e.scenes().LoadNow("Bound");
    e.Step();
    auto* r = dynamic_cast<MainSceneManager*>(SceneContextManager::Instance());
    r->OnSuccess.Invoke();
    EXPECT_EQ(seen, std::vector<bool>{true}) << "bound listener sees the battle still running";
    EXPECT_FALSE(r->gameHasStarted);
}

struct ClampCase {
    int saved;
    int levels;
    int expected;
};

class LevelClamp : public MainSceneManagerTest, public ::testing::WithParamInterface<ClampCase> {};

// A saved index at or past the number of levels goes back to 0, in memory and in the prefs. A
// negative one passes through unchanged. CurrentLevel is set to 42, beyond both catalogue sizes,
// to show that the clamp leaves it alone.
TEST_P(LevelClamp, OnlyTheUpperBound) {
    e.prefs().Set("LevelToPlay", GetParam().saved);
    e.prefs().Set("CurrentLevel", 42);
    Build({0, 1, 2}, GetParam().levels);
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->levelToPlay, GetParam().expected);
    EXPECT_EQ(e.prefs().Get("LevelToPlay"), PrefValue(GetParam().expected));
    EXPECT_EQ(gm->_currentLevel, 42) << "the level counter is never wrapped";
}

// With 10 levels the last valid index is 9, so 9 stays while 10 and 11 become 0. The row with 5
// levels shows that the bound follows the catalogue.
INSTANTIATE_TEST_SUITE_P(Table, LevelClamp,
                         ::testing::Values(ClampCase{10, 10, 0}, ClampCase{11, 10, 0}, ClampCase{9, 10, 9},
                                           ClampCase{5, 5, 0}, ClampCase{-1, 10, -1}));

// Quitting applies the same lift to 50 as a defeat: 10 becomes 50, while 60 is kept. The engine
// goes on after NotifyQuit, so one scene serves for all three balances.
TEST_F(MainSceneManagerTest, QuitTopUpOnlyWhileTheMenuTutorialIsHalfDone) {
    Build({10, 1, 1});
    e.NotifyQuit();
    EXPECT_EQ(Coins(), 50);
    e.prefs().Set("totalCoins", 60);
    e.NotifyQuit();
    EXPECT_EQ(Coins(), 60);
    e.prefs().Set("totalCoins", INT_MIN);  // damaged: the top-up must not overflow
    e.NotifyQuit();
    EXPECT_EQ(Coins(), 50);
}

TEST_F(MainSceneManagerTest, OpeningBattleStartsAtOnceAndMenuWaitsOtherwise) {
    Build({0, 0, 0});
    EXPECT_TRUE(root->gameHasStarted);
    auto* haptics = dynamic_cast<RecordingHaptics*>(&e.haptics());
    // gameHasStarted is also true while the menu waits, so the buzz is what tells a started battle
    // from a waiting one.
    EXPECT_EQ(haptics->played, std::vector<HapticPreset>{HapticPreset::LightImpact}) << "the battle started";
}

// Counterpart of the opening battle: with FirstTimePlaying at 1 the flag is set just the same, but
// no haptic is played.
TEST_F(MainSceneManagerTest, AfterTheFirstLossTheMenuShowsAndNoBattleStarts) {
    Build({0, 1, 0});
    EXPECT_TRUE(root->gameHasStarted) << "set by the start-up order before the menu shows";
    EXPECT_TRUE(dynamic_cast<RecordingHaptics*>(&e.haptics())->played.empty());
}

}  // namespace
