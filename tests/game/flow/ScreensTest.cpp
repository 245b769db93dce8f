// The four screens and the level navigation: the end screens' texts and switches, the rate's
// truncation, next, previous and retry with what they save and load, the menu and play controls,
// and every control on screen and tappable at any window size.
#include "ScreensFixture.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveUtils.h"
#include "game/menu/TimelineManager.h"

using namespace screens_fixture;
using game::UIManager;

namespace {

// Returns a copy of the haptics played so far. The cast to a reference throws if the engine has
// another kind of haptics, so a wrong set-up cannot pass as silence.
std::vector<engine::HapticPreset> Played(engine::Engine& e) {
    return dynamic_cast<engine::RecordingHaptics&>(e.haptics()).played;
}

// Starts its tests on the menu of a loaded scene. Tests that need other prefs or another deck use
// ScreensFixture directly and call Build themselves, because the prefs have to be written before
// the scene loads.
class ScreensTest : public ScreensFixture {
protected:
    void SetUp() override {
        e.prefs().Set("FirstTimePlaying", 1);  // the menu shows; the tests start battles themselves
        e.prefs().Set("NbTimesInMenu", 2);     // past the menu tutorial, which holds the play control back
        Build();
    }
};

TEST_F(ScreensTest, SceneLoadsOnTheMenuAndPlayStartsTheBattle) {
    EXPECT_TRUE(Shown(ui().MenuUI));
    for (auto* screen : {&ui().GameUI, &ui().SuccesUI, &ui().GameOverUI}) EXPECT_FALSE(Shown(*screen));

    Click("playButton");
    EXPECT_TRUE(Shown(ui().GameUI));
    EXPECT_FALSE(Shown(ui().MenuUI));
    EXPECT_TRUE(Shown(ui().homeButton));
    // Compares the whole list, so the press and the start of the battle together give a single
    // buzz.
    EXPECT_EQ(Played(e), std::vector{engine::HapticPreset::LightImpact}) << "the scene root started the battle";
}

// Both end screens read the same counters but word the coins differently: a bare "7" after a win,
// "+7" after a loss. The counters are set before play is pressed, so starting the battle from the
// menu must not reset them.
TEST_F(ScreensTest, EndScreensShowTheCollectedCoinsAndTheKills) {
    root().coinsCollectedInGame = 7;
    units().totalEnemiesLevel = 17;
    units().totalEnemiesKilled = 12;
    Click("playButton");
    root().OnSuccess.Invoke();
    EXPECT_EQ(ui().textCoinsCollectedWin->text, "7");
    EXPECT_EQ(ui().textKillsWin->text, "12 / 17 enemies killed");
    EXPECT_TRUE(Shown(ui().SuccesUI));
    EXPECT_FALSE(Shown(ui().GameUI));
    EXPECT_FALSE(Shown(ui().GameOverUI));

    units().totalEnemiesKilled = 13;  // an arrow still in flight
    // Raised directly on top of the win, so the second screen can be checked without a second
    // battle.
    root().OnGameOver.Invoke();
    EXPECT_EQ(ui().textCoinsCollectedLose->text, "+7");
    EXPECT_EQ(ui().textKillsLose->text, "13 / 17 enemies killed");
    EXPECT_TRUE(Shown(ui().GameOverUI));
}

TEST_F(ScreensTest, GameOverScreenCopiesTheProgressAndShowsTheRate) {
    Click("playButton");  // the progress display belongs to the battle screen
    // Wave 1 finished, one of the four groups of wave 2 out: 1/3 + (1/4)/3 of the level.
    units().waveSettings->wave = 2;
    // Wave and spawnId count from 1 here, so 2 and 2 mean one wave done and one step out. That
    // gives 1/3 + 1/12 = 0.4167, cut to 41. Weighting by steps would give 3 of 7 and show 42, so
    // the text also proves that waves have equal shares.
    units().waveSettings->spawnId = 2;
    // Set to a value other than the computed rate, so the end screen's bar can match it only by
    // copying the progress display.
    game::TimelineManager::TryInstance()->fillImage->SetFillAmount(0.4f);
    root().OnGameOver.Invoke();
    EXPECT_EQ(ui().completionRateText->text, "41% enemy killed");
    EXPECT_FLOAT_EQ(ui().fillImageProgressBar->fillAmount(), 0.4f);
}

// The fraction is cut off, so 0.999 gives 99 and 100 is kept for a full rate. 0.29f is stored
// slightly below 0.29: multiplied by 100 as a float it rounds to 29, while in double it would stay
// below 29 and be cut to 28.
TEST(CompletionRateText, TruncatesTheWholePercents) {
    const struct {
        float rate;
        const char* text;
    } cases[] = {{0.0f, "0% enemy killed"},    {0.25f, "25% enemy killed"}, {0.999f, "99% enemy killed"},
                 {0.29f, "29% enemy killed"},  {1.0f, "100% enemy killed"}};
    for (const auto& c : cases) EXPECT_EQ(UIManager::CompletionRateText(c.rate), c.text) << c.rate;
}

// A win normally hides the battle screen. With that reference empty, the step is skipped and the
// success screen and its text must still appear.
TEST_F(ScreensTest, AScreenLeftEmptyIsSkippedAndTheRestStillRuns) {
    Click("playButton");
    ui().GameUI = nullptr;
    root().coinsCollectedInGame = 3;
    root().OnSuccess.Invoke();
    EXPECT_TRUE(Shown(ui().SuccesUI));
    EXPECT_EQ(ui().textCoinsCollectedWin->text, "3");
}

// --- level navigation ------------------------------------------------------------------------

struct NavigationCase {
    const char* name;
    const char* button;
    int levelToPlay, currentLevel;
    int savedLevelToPlay, savedCurrentLevel;  // -1: nothing saved
    bool reloads;
};

class LevelNavigation : public ScreensFixture, public ::testing::WithParamInterface<NavigationCase> {};

// Wins a battle, presses one navigation button, and checks what was saved and whether the scene
// was loaded again.
TEST_P(LevelNavigation, SavesBothCountersAndReloads) {
    const NavigationCase& c = GetParam();
    e.prefs().Set("FirstTimePlaying", 1);
    e.prefs().Set("NbTimesInMenu", 2);
    Build();
    game::GameManager& gm = *game::GameManager::TryInstance();
    // Set in memory and not in the prefs, so a saved value can come only from the button, and the
    // default of -1 shows that nothing was written.
    gm.levelToPlay = c.levelToPlay;
    gm._currentLevel = c.currentLevel;
    Click("playButton");
    root().OnSuccess.Invoke();
    // Counted just before the click, because the first load and the play button have already added
    // to these numbers.
    const int loads = Loads();
    const size_t haptics = Played(e).size();
    Click(c.button);

    EXPECT_EQ(engine::Prefs::GetInt("LevelToPlay", -1), c.savedLevelToPlay);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel", -1), c.savedCurrentLevel);
    EXPECT_EQ(Loads(), loads + (c.reloads ? 1 : 0));
    EXPECT_EQ(e.scenes().activeSceneName(), "MainCard");
    EXPECT_EQ(Played(e).size(), haptics) << "no haptic feedback on next or previous";
}

// Next and Previous move both counters by one, so 3 and 7 become 2 and 6. At index 0 Previous does
// nothing, even with the level counter at 5. At the largest int Next keeps the value, since adding
// one would overflow.
INSTANTIATE_TEST_SUITE_P(Table, LevelNavigation,
                         ::testing::Values(NavigationCase{"Next", "nextButton", 4, 4, 5, 5, true},
                                           NavigationCase{"Previous", "previousButton", 3, 7, 2, 6, true},
                                           NavigationCase{"PreviousAtIndexZero", "previousButton", 0, 5, -1, -1, false},
                                           NavigationCase{"NextAtTheLargestCounters", "nextButton", 2147483647,
                                                          2147483647, 2147483647, 2147483647, true}),
                         [](const auto& param) { return param.param.name; });

// Follows index 9 of 10 levels through Next. The click saves 10 for both counters and loads the
// scene; one frame later start-up turns the index into 0 and leaves the level counter at 10.
TEST_F(ScreensFixture, NextPastTheLastLevelIsSavedAsIsAndTheReloadWrapsOnlyTheIndex) {
    e.prefs().Set("FirstTimePlaying", 1);
    e.prefs().Set("NbTimesInMenu", 2);
    e.prefs().Set("LevelToPlay", 9);
    e.prefs().Set("CurrentLevel", 9);
    Build(10);
    Click("playButton");
    root().OnSuccess.Invoke();
    Click("nextButton");
    EXPECT_EQ(engine::Prefs::GetInt("LevelToPlay"), 10) << "saved before the reload";
    e.Step();  // the reloaded scene's first frame clamps the index
    EXPECT_EQ(engine::Prefs::GetInt("LevelToPlay"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 10);
    EXPECT_EQ(game::GameManager::TryInstance()->levelToPlay, 0);
    EXPECT_EQ(game::GameManager::TryInstance()->_currentLevel, 10);
}

struct RetryCase {
    const char* name;
    int coins;
    int deckSize;
    int coinsAfter;
};

class RetryTopUp : public ScreensFixture, public ::testing::WithParamInterface<RetryCase> {};

// Retry lifts the balance to 50 if the deck holds a single card and there are fewer than 50 coins.
// NbTimesInMenu is 2, so the defeat itself pays nothing and the change comes from the button.
TEST_P(RetryTopUp, LiftsAStartingDeckToFiftyCoinsThenReplaysTheLevel) {
    const RetryCase& c = GetParam();
    e.prefs().Set("FirstTimePlaying", 1);
    e.prefs().Set("NbTimesInMenu", 2);
    e.prefs().Set("LevelToPlay", 2);
    e.prefs().Set("totalCoins", c.coins);
    Build(10, c.deckSize);
    Click("playButton");
    root().OnGameOver.Invoke();
    const int loads = Loads();
    Click("retryButton");
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelToPlay"), 2) << "the same level again";
    EXPECT_EQ(Played(e).back(), engine::HapticPreset::LightImpact);
}

// The same 20 coins become 50 with one card and stay 20 with two, which isolates the deck
// condition. A debt of 5 is also lifted to exactly 50, not by a fixed amount.
INSTANTIATE_TEST_SUITE_P(Table, RetryTopUp,
                         ::testing::Values(RetryCase{"StartingDeck", 20, 1, 50}, RetryCase{"BoughtACard", 20, 2, 20},
                                           RetryCase{"EnoughCoins", 50, 1, 50}, RetryCase{"InDebt", -5, 1, 50}),
                         [](const auto& param) { return param.param.name; });

// --- menu and play ---------------------------------------------------------------------------

TEST_F(ScreensTest, MenuControlShowsTheMenuInTheSameSceneLoad) {
    Click("playButton");
    root().OnGameOver.Invoke();
    // The menu must appear without a new load, so the count taken here has to be the same after
    // the click.
    const int loads = Loads();
    Click("menuButton");
    EXPECT_TRUE(Shown(ui().MenuUI));
    for (auto* screen : {&ui().GameUI, &ui().SuccesUI, &ui().GameOverUI}) EXPECT_FALSE(Shown(*screen));
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(Played(e).back(), engine::HapticPreset::LightImpact);
}

TEST_F(ScreensTest, OnePressOfPlayAfterAnEndedBattleStartsTheNextOneInAFreshLoad) {
    // Nothing of an ended battle acts again, so the menu's play control loads the battle scene
    // anew, and the fresh load starts its battle without a second press.
    Click("playButton");
    root().OnSuccess.Invoke();
    Click("menuButton");
    const int loads = Loads();
    Click("playButton");
    EXPECT_EQ(Loads(), loads + 1);
    // The click's frame performs the load; this one runs the new scene's first frame, in which the
    // carried start takes effect. ui() and root() look their objects up on each call, so the
    // checks below see the new scene.
    e.Step();
    EXPECT_FALSE(ui().battleEnded());
    EXPECT_TRUE(Shown(ui().GameUI));
    EXPECT_FALSE(Shown(ui().MenuUI));
    EXPECT_TRUE(Shown(ui().homeButton));
    EXPECT_TRUE(root().gameHasStarted);
    // The GameManager outlives the load, which is how the request crosses it. It has to be cleared
    // after use, or later loads would also skip the menu.
    EXPECT_FALSE(game::GameManager::Instance()->startBattleOnLoad) << "carried once, then forgotten";
    EXPECT_EQ(engine::Prefs::GetInt("FirstTimePlaying"), 1) << "the carried start is not saved";
}

// The end texts keep following coinsCollectedInGame after the battle is over. After both events
// have been raised, both texts follow: 50 appears as "50" and as "+50".
TEST_F(ScreensTest, EndScreensCountUpWithTheCoinsThatLandAfterTheEnd) {
    Click("playButton");
    root().coinsCollectedInGame = 38;
    root().OnSuccess.Invoke();
    EXPECT_EQ(ui().textCoinsCollectedWin->text, "38");
    root().coinsCollectedInGame = 47;  // the last kills' coins land
    e.Step();
    EXPECT_EQ(ui().textCoinsCollectedWin->text, "47");
    root().OnGameOver.Invoke();
    root().coinsCollectedInGame = 50;
    e.Step();
    EXPECT_EQ(ui().textCoinsCollectedLose->text, "+50");
    EXPECT_EQ(ui().textCoinsCollectedWin->text, "50");
}

// Home opens a dialog and stops game time. Staying closes it and lets time run again; leaving does
// the same but ends the battle without a win or a loss and shows the menu.
TEST_F(ScreensTest, HomeAsksFirstStayGoesOnAndLeaveShowsTheMenuWithoutAnEndScreen) {
    Click("playButton");
    EXPECT_FALSE(Shown(ui().leaveDialog));
    Click("homeButton");
    EXPECT_TRUE(Shown(ui().leaveDialog));
    EXPECT_FLOAT_EQ(e.clock().timeScale, 0.0f) << "the battle waits for the answer";
    Click("stayButton");
    EXPECT_FALSE(Shown(ui().leaveDialog));
    EXPECT_TRUE(Shown(ui().GameUI));
    EXPECT_FLOAT_EQ(e.clock().timeScale, 1.0f);

    Click("homeButton");
    Click("leaveButton");
    EXPECT_FALSE(Shown(ui().leaveDialog));
    EXPECT_FLOAT_EQ(e.clock().timeScale, 1.0f);
    EXPECT_TRUE(Shown(ui().MenuUI));
    EXPECT_FALSE(root().gameHasStarted);
    EXPECT_TRUE(ui().battleEnded());
    // Three seconds of frames give a delayed end screen time to appear, which must not happen
    // after leaving.
    for (int i = 0; i < 180; ++i) e.Step();
    EXPECT_FALSE(Shown(ui().SuccesUI));
    EXPECT_FALSE(Shown(ui().GameOverUI));
}

// --- layout ----------------------------------------------------------------------------------

TEST_F(ScreensTest, EveryControlIsOnScreenAndTappableAtAnyWindowSize) {
    engine::Canvas& canvas = *e.world().Find("ScreensCanvas")->GetComponent<engine::Canvas>();
    // Covers upright and wide windows, very long and very flat ones, and sizes down to a single
    // pixel, where the layout has to shrink without pushing a control outside.
    const engine::Vector2 sizes[] = {{540, 960}, {1080, 2400}, {320, 480}, {960, 540}, {2000, 300}, {300, 2000},
                                     {40, 30},   {1, 1}};
    const engine::Ref<engine::GameObject> screens[] = {ui().MenuUI, ui().GameUI, ui().SuccesUI, ui().GameOverUI};
    for (engine::Vector2 size : sizes) {
        canvas.SetScreenSize(size);
        // Runs a frame at the new size before the rectangles are read.
        e.Step();
        for (const auto& shown : screens) {
            // Leaves one screen active at a time, so a control cannot be reported as covered by a
            // screen that would not be showing with it.
            for (const auto& screen : screens) screen->SetActive(screen == shown);
            for (engine::Button* button : shown->GetComponentsInChildren<engine::Button>()) {
                const std::string where = fmt::format("{} at {} x {}", button->gameObject().name, size.x, size.y);
                engine::Rect r = button->gameObject().GetComponent<engine::RectTransform>()->screenRect();
                // Allows for float rounding in the layout, a hundredth of a pixel.
                const float slack = 0.01f;
                EXPECT_GE(r.x, -slack) << where;
                EXPECT_GE(r.y, -slack) << where;
                EXPECT_LE(r.x + r.width, size.x + slack) << where;
                EXPECT_LE(r.y + r.height, size.y + slack) << where;
                engine::Graphic* hit = engine::UiEventSystem::Raycast(e.world(), r.center());
                // Stops here when nothing is hit, because the next check dereferences the result.
                ASSERT_NE(hit, nullptr) << where;
                // The topmost graphic at the centre may be a child such as a label, so the search
                // walks up to the object that handles the click, which must be this button.
                EXPECT_EQ(engine::FindHandlerUpward<engine::IPointerClickHandler>(&hit->gameObject()),
                          &button->gameObject())
                    << where << " is covered by " << hit->gameObject().name;
            }
        }
    }
}

}  // namespace
