// The canvas scaler's factor, screen-to-canvas conversion, and what the canvas does with it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Ui.h"
#include "UiTestKit.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

// Puts a CanvasScaler on a live canvas and reads the results straight back from the canvas and its
// elements, with no engine step in between, so each setter has to take effect at once. The
// table-driven test feeds screen sizes and match values through the factor, the canvas size and a
// point converted there and back. The later tests follow one anchored element through a change of
// scale, then feed in reference resolutions that must leave the last good one in force.
struct ScaleCase {
    const char* name;
    Vector2 screen;
    float match;
    float factor;
};

class ScalerTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalerTable, FactorAndConversion) {
    const ScaleCase& c = GetParam();
    UiWorld ui(c.screen);
    auto& scaler = ui.canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(ui.canvas.scaleFactor(), c.factor, 1e-4f);
    // The canvas size is the screen divided by the factor: 1080 x 2400 at 1.25 gives 864 x 1920.
    EXPECT_NEAR(ui.canvas.size().x, c.screen.x / c.factor, 1e-2f);
    EXPECT_NEAR(ui.canvas.size().y, c.screen.y / c.factor, 1e-2f);
    // The right edge at half height has different x and y fractions, so swapped axes would show
    // up. At factor 1.25, (1080, 1200) becomes (864, 960).
    Vector2 p = ui.canvas.ScreenToCanvasPoint({c.screen.x, c.screen.y * 0.5f});
    EXPECT_NEAR(p.x, ui.canvas.size().x, 1e-2f);
    EXPECT_NEAR(p.y, ui.canvas.size().y * 0.5f, 1e-2f);
    Vector2 back = ui.canvas.CanvasToScreenPoint(p);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y * 0.5f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerTable,
    ::testing::Values(ScaleCase{"SameAsReference", {1080, 1920}, 0.0f, 1.0f},
                      ScaleCase{"HalfSizeMatchWidth", {540, 960}, 0.0f, 0.5f},
                      ScaleCase{"TallerPhoneMatchWidth", {1080, 2400}, 0.0f, 1.0f},
                      ScaleCase{"TallerPhoneMatchHeight", {1080, 2400}, 1.0f, 1.25f},
                      // Halfway on the log scale: the geometric mean of 1 and 1.25.
                      ScaleCase{"TallerPhoneHalfway", {1080, 2400}, 0.5f, 1.118034f},
                      ScaleCase{"TabletMatchWidth", {1536, 2048}, 0.0f, 1536.0f / 1080.0f},
                      ScaleCase{"MatchAboveOneIsHeight", {1080, 2400}, 7.0f, 1.25f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CanvasScalerTest, ElementsSitInScreenPixelsAndKeepTheirAnchorsWhenTheScaleChanges) {
    UiWorld ui({540, 960});
    RectTransformDef corner{.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .anchoredPosition = {-20, 20}, .sizeDelta = {100, 100}};
    // Placed before the scaler exists, so the element is first laid out at factor 1 and has to
    // follow the later change.
    GameObject& element = ui.Element("e", corner);
    auto& scaler = ui.canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});  // scale 0.5: the canvas is 1080 x 1920

    RectTransform& rt = UiWorld::RectOf(element);
    // The pivot sits 20 left of the 1080 edge, at 1060, and the box is 100 wide, so its left side
    // is at 960. Halved, that is 480 on screen.
    Rect inCanvas = rt.canvasRect();
    EXPECT_NEAR(inCanvas.x, 960, 1e-3f);
    EXPECT_NEAR(inCanvas.y, 20, 1e-3f);
    Rect onScreen = rt.screenRect();
    EXPECT_NEAR(onScreen.x, 480, 1e-3f);
    EXPECT_NEAR(onScreen.width, 50, 1e-3f);
    // The world position of an element is its pivot in screen pixels.
    EXPECT_NEAR(element.transform().position().x, 530, 1e-3f);
    EXPECT_NEAR(element.transform().position().y, 10, 1e-3f);
    EXPECT_TRUE(rt.ContainsScreenPoint({500, 30}));

    // Disabling the scaler returns to one screen pixel per canvas pixel; the corner stays a corner.
    scaler.SetEnabled(false);
    // At factor 1 the canvas is 540 wide again: 540 - 20 - 100 = 420.
    EXPECT_NEAR(rt.screenRect().x, 420, 1e-3f);
    EXPECT_NEAR(rt.screenRect().y, 20, 1e-3f);
}

TEST(CanvasScalerTest, AnUnusableReferenceResolutionIsRefusedWithAMessage) {
    UiWorld ui({540, 960});
    auto& scaler = ui.canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    // Emptied here so that the count below covers just the four refusals.
    ui.engine.log().Clear();
    for (Vector2 bad : {Vector2{0, 1920}, Vector2{1080, -5}, Vector2{INFINITY, 1920}, Vector2{1080, NAN}}) {
        scaler.SetReferenceResolution(bad);
        EXPECT_EQ(scaler.referenceResolution(), (Vector2{1080, 1920}));
    }
    // An assertion that stops the test, because the next lines index the first entry.
    ASSERT_EQ(ui.engine.log().lines().size(), 4u);
    EXPECT_EQ(ui.engine.log().lines()[0].level, LogLevel::Error);
    EXPECT_NE(ui.engine.log().lines()[0].text.find("CanvasScaler on Canvas"), std::string::npos);
    EXPECT_TRUE(std::isfinite(ui.canvas.size().x));
    EXPECT_NEAR(ui.canvas.scaleFactor(), 0.5f, 1e-5f);
}

}  // namespace
