// The local test advert network: loads answered after their time, filled at the fill rate; a
// rewarded advert shown once, paying only when watched to the end, with the game's time standing
// still while it plays; a banner shown while loaded and held.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/TestAdNetwork.h"

namespace {

using engine::Engine;
using engine::RewardedAd;
using engine::TestAdNetwork;

// Turns the settings' seconds into frames to step.
constexpr int kFramesPerSecond = 60;

class TestAdNetworkTest : public ::testing::Test {
protected:
    // The three settings are the seconds a load takes, the share of loads that are filled and the
    // seconds an advert plays: here half a second, all of them, and two seconds.
    explicit TestAdNetworkTest(engine::TestAdNetworkSettings settings = {0.5f, 1.0f, 2.0f}) : network(settings) {}

    /// What a load answered, once it has.
    struct Answer {
        bool answered = false;
        std::shared_ptr<RewardedAd> ad;
        std::optional<std::string> error;
    };
    // The callback holds its own share of the answer, so the answer stays valid however late the
    // load finishes and whether or not the test still keeps it.
    std::shared_ptr<Answer> Load() {
        auto answer = std::make_shared<Answer>();
        network.LoadRewardedAd("unit", [answer](std::shared_ptr<RewardedAd> ad, std::optional<std::string> error) {
            *answer = {true, std::move(ad), std::move(error)};
        });
        return answer;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) e.Step();
    }

    // The engine is declared before the network, so it is built first and destroyed last.
    Engine e;
    TestAdNetwork network;
};

// Half a second is 30 frames. The checks fall at 29 and 31, leaving one frame either way for
// rounding in the summed frame times.
TEST_F(TestAdNetworkTest, ALoadIsAnsweredAfterItsTimeWithAnAdvertOrTheNoFillError) {
    auto filled = Load();
    Frames(kFramesPerSecond / 2 - 1);
    EXPECT_FALSE(filled->answered);
    Frames(2);
    ASSERT_TRUE(filled->answered);
    ASSERT_TRUE(filled->ad);
    EXPECT_FALSE(filled->error);
    EXPECT_EQ(filled->ad->adUnitId, "unit");
    EXPECT_TRUE(network.CanShowAd(*filled->ad));

    network.SetFillRate(0);
    auto empty = Load();
    Frames(kFramesPerSecond);
    ASSERT_TRUE(empty->answered);
    EXPECT_FALSE(empty->ad);
    EXPECT_EQ(empty->error, std::string(TestAdNetwork::kNoFillError));
}

TEST_F(TestAdNetworkTest, APartialFillDrawsFromTheRunsGeneratorSoTheSameSeedFillsAlike) {
    auto fills = [](std::uint32_t seed) {
        engine::EngineConfig config;
        config.seed = seed;
        Engine engine(std::move(config));
        TestAdNetwork partial({0.0f, 0.5f, 1.0f});
        std::string pattern;
        for (int i = 0; i < 40; ++i)
            partial.LoadRewardedAd("unit", [&pattern](std::shared_ptr<RewardedAd> ad, std::optional<std::string>) {
                pattern += ad ? '1' : '0';
            });
        // With a load time of 0 this single step answers all forty loads, so the pattern is
        // complete when it is returned.
        engine.Step();
        return pattern;
    };
    const std::string first = fills(3);
    EXPECT_EQ(first, fills(3));
    // Equal patterns alone would also come from a network that always fills or never does, so both
    // outcomes must occur.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(TestAdNetworkTest, WatchedToTheEndAnAdvertPaysOnceWithTheGamesTimeStillMeanwhile) {
    auto answer = Load();
    Frames(kFramesPerSecond);
    RewardedAd& ad = *answer->ad;
    // A scale other than 1 shows that the end of the advert restores the earlier value instead of
    // resetting it to 1.
    e.clock().timeScale = 0.5f;
    int rewards = 0;
    network.Show(ad, [&] { ++rewards; });
    EXPECT_TRUE(network.advertShowing());
    EXPECT_FALSE(network.CanShowAd(ad));
    EXPECT_EQ(e.clock().timeScale, 0.0f);
    // The advert's two seconds run on although the time scale is 0, so they cannot be counted in
    // game time. It is still unpaid after 119 frames and paid by 121.
    Frames(2 * kFramesPerSecond - 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_GT(network.advertSecondsLeft(), 0.0f);
    Frames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(network.advertShowing());
    EXPECT_EQ(e.clock().timeScale, 0.5f);
    // An advert once shown cannot be shown again.
    network.Show(ad, [&] { ++rewards; });
    // Three seconds outlast a whole advert, so a second showing would have paid by now.
    Frames(3 * kFramesPerSecond);
    EXPECT_EQ(rewards, 1);
}

TEST_F(TestAdNetworkTest, ClosedBeforeItsEndAnAdvertEarnsNothingEvenWhenItsTimeRunsOut) {
    auto answer = Load();
    Frames(kFramesPerSecond);
    int rewards = 0;
    network.Show(*answer->ad, [&] { ++rewards; });
    // Closes the advert halfway through its two seconds. The three seconds stepped afterwards pass
    // the point where it would have paid.
    Frames(kFramesPerSecond);
    network.CloseAdvert();
    EXPECT_FALSE(network.advertShowing());
    EXPECT_EQ(e.clock().timeScale, 1.0f);
    Frames(3 * kFramesPerSecond);
    EXPECT_EQ(rewards, 0);
}

TEST_F(TestAdNetworkTest, ABannerShowsOnceLoadedAndOnlyWhileItsHolderKeepsIt) {
    auto banner = network.CreateBannerView("banner");
    network.LoadAd(banner);
    EXPECT_FALSE(network.bannerShowing());
    Frames(kFramesPerSecond);
    EXPECT_TRUE(network.bannerShowing());
    network.Destroy(*banner);
    EXPECT_FALSE(network.bannerShowing());

    auto dropped = network.CreateBannerView("banner");
    network.LoadAd(dropped);
    Frames(kFramesPerSecond);
    EXPECT_TRUE(network.bannerShowing());
    // The test held the view, so letting go of it must be enough to end the banner without
    // Destroy. The network may therefore not keep the view alive itself.
    dropped.reset();  // its holder went with its scene
    EXPECT_FALSE(network.bannerShowing());
}

}  // namespace
