// The autoplay bot plays level 1 from a fresh save, through the script's player roads only.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "support/Session.h"

namespace {

// A level-1 battle lasts well under a minute of game time; three minutes is plenty.
constexpr int kFrameBound = 3 * 60 * 60;

TEST(AutoplayTest, WinsLevelOneFromAFreshSaveForNineSeedsInTen) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        auto session = testing_support::MakeSession(seed);
        app::Autoplay bot(*session);
        std::ostringstream out;
        const app::Autoplay::Outcome outcome = bot.Play(out, kFrameBound);
        SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + out.str());
        EXPECT_NE(outcome.result, app::Autoplay::Result::Unfinished);
        EXPECT_LE(outcome.frames, kFrameBound);
        EXPECT_GT(outcome.plays, 0);
        if (outcome.result == app::Autoplay::Result::Victory) ++wins;
        // One line as each wave begins, the first one first, and the result last.
        const std::string text = out.str();
        EXPECT_EQ(text.rfind("wave 1 of ", 0), 0u) << text;
        EXPECT_NE(text.find(std::string(app::ToString(outcome.result)) + " after "), std::string::npos) << text;
    }
    EXPECT_GE(wins, 9);
}

TEST(AutoplayTest, TakesTheGuidedMenuVisitsStepsToReachPlay) {
    // A guided visit locks PLAY until its steps are taken; the coins reach its purchase or not.
    for (int visit : {0, 1}) {
        for (int coins : {5, 50}) {
            SCOPED_TRACE(testing::Message() << "visit " << visit << ", " << coins << " coins");
            auto session = testing_support::MakeSession(2);
            testing_support::RunScriptText(*session, "pref set FirstTimePlaying int 1\npref set NbTimesInMenu int " +
                                                         std::to_string(visit) + "\npref set totalCoins int " +
                                                         std::to_string(coins) + "\nframes 1\n");
            app::Autoplay bot(*session);
            std::ostringstream out;
            EXPECT_NE(bot.Play(out, kFrameBound).result, app::Autoplay::Result::Unfinished) << out.str();
        }
    }
}

TEST(AutoplayTest, ARunIsAPureFunctionOfTheSeed) {
    auto run = [](std::uint32_t seed) {
        auto session = testing_support::MakeSession(seed);
        app::Autoplay bot(*session);
        std::ostringstream out;
        bot.Play(out, kFrameBound);
        return out.str() + app::DumpText(session->engine());
    };
    EXPECT_EQ(run(3), run(3));
}

TEST(AutoplayTest, TheCasualSkillEndsTheBattleButPlaysLaterThanTheBot) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        auto play = [seed](app::BotSkill skill) {
            auto session = testing_support::MakeSession(seed);
            std::ostringstream out;
            return app::Autoplay(*session, skill).Play(out, kFrameBound);
        };
        const app::Autoplay::Outcome best = play(app::BotSkill::Autoplay);
        const app::Autoplay::Outcome casual = play(app::BotSkill::Casual);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_NE(casual.result, app::Autoplay::Result::Unfinished);
        EXPECT_GT(casual.plays, 0);
        // Each die lies ready a while before it is played, so the same battle takes longer.
        EXPECT_GT(casual.seconds, best.seconds);
    }
}

}  // namespace
