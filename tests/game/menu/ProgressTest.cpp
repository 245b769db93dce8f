// The battle progress display (wave markers in reverse child order, the wave banner and its
// timing) and the menu's level bar.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/menu/ProgressBarUI.h"
#include "game/menu/TimelineManager.h"
#include "game/units/UnitsManager.h"

using namespace engine;
using game::TimelineManager;

namespace {

// Drives the wave display and the level bar in a bare engine, with hand-built objects in place of
// a scene. A timeline test typically sets the wave number in the UnitsManager's settings, calls
// Init or UpdateWavesColor, and then reads back the marker colours, the banner text and whether
// the banner is active. The settings must hold the wave before the call, since it is not passed as
// an argument. Time passes only through Step, which Run repeats at 60 frames a second.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kReached{1.0f, 0.6f, 0.1f, 1.0f};
constexpr float kBannerSeconds = 1.0f;

/// A display with five marker children (named after their child index) and a banner.
class TimelineTest : public ::testing::Test {
protected:
    TimelineTest() {
        units = &e.world().CreateObject("UnitsManager").AddComponent<game::UnitsManager>();
        units->waveSettings = std::make_shared<game::EmenyWaveSettings>();
        GameObject& object = e.world().CreateObject("Timeline");
        timeline = &object.AddComponent<TimelineManager>();
        for (int i = 0; i < 5; ++i)
            e.world().CreateObject(fmt::format("child{}", i), &object.transform()).AddComponent<Image>().color = kGrey;
        GameObject& banner = e.world().CreateObject("Banner");
        timeline->newWavePopUp = banner;
        timeline->newWavePopUpText = banner.AddComponent<Text>();
        timeline->wavesPlayedColor = kReached;
        timeline->newWaveAnim = {"newWave", kBannerSeconds};
        // Starting hidden means that a banner seen later was switched on by the timeline.
        banner.SetActive(false);
    }

    /// The child names of the reached markers, from wave 1 on.
    std::vector<std::string> Reached() {
        std::vector<std::string> names;
        // Exact comparison works here because the fixture hands this same constant to the timeline
        // as its played colour.
        for (const auto& marker : timeline->wavesSteps())
            if (marker->color == kReached) names.push_back(marker->gameObject().name);
        return names;
    }
    bool BannerShown() { return timeline->newWavePopUp->activeSelf(); }
    void Run(float seconds) {
        // Adding half a frame before the cast rounds to the nearest count, so 0.9 s gives 54 steps
        // even if the float product falls just short of 54.
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) e.Step();
    }

    Engine e;
    game::UnitsManager* units = nullptr;
    TimelineManager* timeline = nullptr;
};

TEST_F(TimelineTest, MarkersRunFromTheLastChildAndColourUpToTheCurrentWave) {
    units->waveSettings->wave = 1;
    timeline->Init();
    ASSERT_EQ(timeline->wavesSteps().size(), 5u);
    EXPECT_EQ(timeline->wavesSteps()[0]->gameObject().name, "child4") << "wave 1 is the last child";
    EXPECT_EQ(timeline->wavesSteps()[4]->gameObject().name, "child0");
    EXPECT_EQ(Reached(), std::vector<std::string>{"child4"});
    EXPECT_EQ(timeline->newWavePopUpText->text, "WAVE 1");
    EXPECT_TRUE(BannerShown());

    units->waveSettings->wave = 3;
    timeline->UpdateWavesColor();
    EXPECT_EQ(Reached(), (std::vector<std::string>{"child4", "child3", "child2"}));
    EXPECT_EQ(timeline->newWavePopUpText->text, "WAVE 3");
}

TEST_F(TimelineTest, BannerHidesAfterTheAnimationAndAnEarlierHideStillFires) {
    units->waveSettings->wave = 1;
    timeline->Init();
    Run(kBannerSeconds - 0.1f);
    EXPECT_TRUE(BannerShown());
    Run(0.2f);
    EXPECT_FALSE(BannerShown());

    // Two waves half an animation apart: the first call's hide ends the second banner early.
    units->waveSettings->wave = 2;
    timeline->UpdateWavesColor();
    Run(kBannerSeconds / 2);
    units->waveSettings->wave = 3;
    timeline->UpdateWavesColor();
    // This makes 30 + 33 = 63 frames since wave 2 and 33 since wave 3, so the hide due after 60
    // has fired while wave 3's own is still 27 frames away.
    Run(kBannerSeconds / 2 + 0.05f);
    EXPECT_FALSE(BannerShown());
}

TEST_F(TimelineTest, ASecondInitAppendsTheMarkersAgainBehindTheFirstSet) {
    timeline->Init();
    timeline->Init();
    ASSERT_EQ(timeline->wavesSteps().size(), 10u);
    // Slots 0 and 5 hold the same marker, so the list grew without new images being made.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(timeline->wavesSteps()[k], timeline->wavesSteps()[k + 5]);
}

TEST_F(TimelineTest, AWaveBeyondTheMarkersColoursEveryMarkerAndNoMore) {
    // Wave 7 against five markers: colouring has to stop at the end of the list, while the text
    // keeps the real number.
    units->waveSettings->wave = 7;
    timeline->Init();
    EXPECT_EQ(Reached().size(), 5u);
    EXPECT_EQ(timeline->newWavePopUpText->text, "WAVE 7");
}

TEST(ProgressBarUI, ShowsTheSavedLevelAndTheNextOneOverAnEmptyFill) {
    Engine e;
    // Stored before the components exist, so their start-up finds level 4.
    e.prefs().Set("CurrentLevel", 4);
    e.world().CreateObject("GameManager").AddComponent<game::GameManager>();
    GameObject& bar = e.world().CreateObject("LevelBar");
    auto& progress = bar.AddComponent<game::ProgressBarUI>();
    progress.uiFillImage = bar.AddComponent<Image>();
    progress.uiStartText = e.world().CreateObject("Start", &bar.transform()).AddComponent<Text>();
    progress.uiEndText = e.world().CreateObject("End", &bar.transform()).AddComponent<Text>();
    e.Step();
    EXPECT_EQ(progress.uiStartText->text, "4");
    EXPECT_EQ(progress.uiEndText->text, "5");
    EXPECT_EQ(progress.uiFillImage->fillAmount(), 0.0f);

    // The successor does not fit a 32-bit int, so it has to be computed in a wider type.
    progress.SetLevelTexts(2147483647);
    EXPECT_EQ(progress.uiEndText->text, "2147483648") << "the largest counter still shows its successor";
}

}  // namespace
