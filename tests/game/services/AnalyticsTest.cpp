// The analytics relay: the texts the service receives, and each event reported once, with the level
// and the score read when it is handled, while a relay is enabled.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/flow/Timer.h"
#include "game/services/Analytics.h"
#include "game/units/UnitsManager.h"

namespace {

using engine::AnalyticsEvent;
using engine::ProgressionStatus;
using game::Analytics;

// Checks the analytics wording on its own and then the path from a raised event to the service.
// The text functions are called directly, some with values at the edges of their ranges. For the
// path, a fixture puts the relay beside a Timer and a UnitsManager; raising one of the static
// events makes the relay read what that event needs of the stored level, the kill percentage and
// the play time, and record one call, which the tests compare through sent().
TEST(AnalyticsTextTest, TheTextsAsTheServiceReceivesThem) {
    EXPECT_EQ(Analytics::ProgressionName(0), "Level_1");
    EXPECT_EQ(Analytics::ProgressionName(2), "Level_3");
    // The shown number is one above the stored level, and for INT_MAX that needs a type wider than
    // int.
    EXPECT_EQ(Analytics::ProgressionName(INT_MAX), "Level_2147483648");

    struct Case {
        float percent;
        int score;
    };
    // The fraction is cut toward zero, so 47.9 gives 47 and -0.7 gives 0. NaN becomes 0 and values
    // beyond int stop at its limits, since casting those directly would be undefined behaviour.
    for (const Case& c : {Case{47.9f, 47}, Case{0.0f, 0}, Case{-0.7f, 0}, Case{100.0f, 100}, Case{NAN, 0},
                          Case{1e20f, INT_MAX}, Case{-1e20f, INT_MIN}})
        EXPECT_EQ(Analytics::Score(c.percent), c.score) << c.percent;

    EXPECT_EQ(Analytics::PlayTimeText(95.5f), "95.5");
    EXPECT_EQ(Analytics::PlayTimeText(120.0f), "120");
    EXPECT_EQ(Analytics::PlayTimeText(0.1f), "0.1");
    EXPECT_EQ(Analytics::ActionInShopText(1, "2", "4", 95.5f),
              "ActionInShop: nbUpgrade_1-dieId_2-newDieValue_4-totalPlayTime_95.5");
    EXPECT_EQ(Analytics::ActionInShopText(7, "card", "Archers", 300.25f),
              "ActionInShop: nbUpgrade_7-dieId_card-newDieValue_Archers-totalPlayTime_300.25");
    EXPECT_EQ(Analytics::AdButtonReward10WarriorsText(120.0f), "Ad button reward 10 warriors clicked at time: 120");
    EXPECT_EQ(Analytics::AdButtonDoubleCoinsText(95.5f), "Ad button double coins clicked at time: 95.5");
}

class AnalyticsRelayTest : public ::testing::Test {
protected:
    AnalyticsRelayTest() {
        relay = &e.world().CreateObject("Analytics").AddComponent<Analytics>();
        timer = &e.world().CreateObject("Timer").AddComponent<game::Timer>();
        units = &e.world().CreateObject("UnitsManager").AddComponent<game::UnitsManager>();
    }
    const std::vector<AnalyticsEvent>& sent() { return e.analytics().sent(); }

    engine::Engine e;
    Analytics* relay;
    game::Timer* timer;
    game::UnitsManager* units;
};

TEST_F(AnalyticsRelayTest, EachEventIsOneCallWithTheLevelAndScoreReadWhenItIsHandled) {
    engine::Prefs::SetInt("CurrentLevel", 2);
    units->percentEnemiesKilledOfLevel = 47.9f;
    timer->totalPlayTime = 120.0f;
    Analytics::LevelStart.Raise();
    Analytics::LevelComplete.Raise();
    // Changed between two raises: Complete was reported with stored level 2 as Level_3, while Fail
    // reads 3 and becomes Level_4.
    engine::Prefs::SetInt("CurrentLevel", 3);
    Analytics::LevelFail.Raise();
    Analytics::ActionInShop.Raise(1, "2", "4");
    Analytics::AdButtonReward10Warriors.Raise();
    Analytics::AdButtonDoubleCoins.Raise();
    using Kind = AnalyticsEvent::Kind;
    // Start carries no score although 47.9 percent was already set; Complete and Fail report it,
    // cut to 47.
    const std::vector<AnalyticsEvent> expected{
        {Kind::Progression, ProgressionStatus::Start, "Level_3", std::nullopt},
        {Kind::Progression, ProgressionStatus::Complete, "Level_3", 47},
        {Kind::Progression, ProgressionStatus::Fail, "Level_4", 47},
        {Kind::Design, ProgressionStatus::Start, "ActionInShop: nbUpgrade_1-dieId_2-newDieValue_4-totalPlayTime_120",
         std::nullopt},
        {Kind::Design, ProgressionStatus::Start, "Ad button reward 10 warriors clicked at time: 120", std::nullopt},
        {Kind::Design, ProgressionStatus::Start, "Ad button double coins clicked at time: 120", std::nullopt},
    };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(e.log().lines().front().text, "Analytics SDK initialized.");
}

TEST_F(AnalyticsRelayTest, ASecondRelayIsRefusedAndADisabledOneReportsNothing) {
    e.log().echoErrors = false;
    e.world().CreateObject("Analytics").AddComponent<Analytics>();
    Analytics::LevelStart.Raise();
    // One call rather than two: the refused relay does not answer the event.
    EXPECT_EQ(sent().size(), 1u);
    relay->SetEnabled(false);
    Analytics::LevelStart.Raise();
    EXPECT_EQ(sent().size(), 1u);
    // Disabling takes the subscription away rather than ignoring the event, and the refused relay
    // has left none behind.
    EXPECT_FALSE(Analytics::LevelStart.hasSubscribers());
}

}  // namespace
