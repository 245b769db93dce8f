// The safe area: a panel's anchors and its canvas's reference resolution for a notched screen, the
// conform switches, a rotation, the simulated devices, unusable values skipped, and a panel
// without a rectangle refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/SafeArea.h"

namespace {

using engine::Rect;
using engine::ScreenDescription;
using engine::Vector2;

// Lays a stretched panel under a scaled canvas, applies the safe area to it and compares the
// resulting anchors and reference resolution with fractions worked out from the screen. Later
// changes go in through SetScreen and take effect at the next step, and the log shows how often an
// application took place. The editor flag, the simulated device and the adjuster are static, so a
// test that sets one puts it back before it ends.
ScreenDescription Notched() {
    ScreenDescription screen = ScreenDescription::Whole({1125, 2436});
    screen.safeArea = {0, 102, 1125, 2202};
    return screen;
}

/// A canvas with a 1080 x 1920 scaler and a full panel on it; the SafeArea is added by the test.
struct SafeScene {
    explicit SafeScene(const ScreenDescription& screen) {
        // The screen comes first, so that the panel and its SafeArea are created on the screen
        // under test.
        engine.SetScreen(screen);
        auto& canvasObject = engine.world().CreateObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        scaler = &canvasObject.AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        auto& panelObject = engine.world().CreateObject("Panel", &canvasObject.transform());
        panel = &panelObject.AddComponent<engine::RectTransform>();
        // Anchors from corner to corner with no offset are the starting point, so any inset found
        // later was put there by the SafeArea.
        panel->Place({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, 0},
                      .sizeDelta = {0, 0}});
    }
    game::SafeArea& Add(bool conformX = true) {
        auto& safe = panel->gameObject().AddComponent<game::SafeArea>();
        safe.Logging = true;
        safe.ConformX = conformX;
        // Reapply comes after the switches, so this application logs and honours ConformX; the
        // tests can then check the anchors without stepping a frame.
        safe.Reapply();
        return safe;
    }
    int applications() {
        int count = 0;
        // A match at position 0 means the line starts with the text, and each such line adds 1.
        // The count relies on Logging, which Add switches on.
        for (const auto& line : engine.log().lines()) count += line.text.rfind("New safe area applied to", 0) == 0;
        return count;
    }
    engine::Engine engine;
    engine::CanvasScaler* scaler;
    engine::RectTransform* panel;
};

void ExpectAnchors(const engine::RectTransform& panel, Vector2 min, Vector2 max) {
    EXPECT_NEAR(panel.anchorMin().x, min.x, 1e-6f);
    EXPECT_NEAR(panel.anchorMin().y, min.y, 1e-6f);
    EXPECT_NEAR(panel.anchorMax().x, max.x, 1e-6f);
    EXPECT_NEAR(panel.anchorMax().y, max.y, 1e-6f);
}

// The rectangle starts at 102 / 2436 = 0.0419 and ends at (102 + 2202) / 2436 = 0.9458. Its height
// is 0.9039 of the screen, so the reference height grows to 1920 / 0.9039 = 2124; the width is
// whole and stays 1080.
TEST(SafeAreaTest, ANotchedScreenSetsTheAnchorsAndGrowsTheReferenceInProportion) {
    SafeScene scene(Notched());
    scene.Add();
    ExpectAnchors(*scene.panel, {0, 0.04187192f}, {1, 0.9458128f});
    EXPECT_NEAR(scene.scaler->referenceResolution().x, 1080, 1e-3f);
    EXPECT_NEAR(scene.scaler->referenceResolution().y, 1920 / 0.9039409f, 0.05f);
    EXPECT_EQ(scene.engine.log().lines().back().text,
              "New safe area applied to Panel: x=0, y=102, w=1125, h=2202 on full extents w=1125, h=2436");
    // If a further application started from the grown 2124 instead of the original 1920, the
    // height would climb to about 2350.
    scene.engine.Step();
    scene.engine.Step();
    EXPECT_NEAR(scene.scaler->referenceResolution().y, 1920 / 0.9039409f, 0.05f) << "applications never compound";
}

TEST(SafeAreaTest, WithConformXOffOnlyTheVerticalExtentFollows) {
    ScreenDescription landscape = ScreenDescription::Whole({2436, 1125});
    // The side insets of 132 must vanish from the result: x runs over the full 2436, while y
    // starts at 63 / 1125 = 0.056 and ends at (63 + 1062) / 1125 = 1.
    landscape.safeArea = {132, 63, 2172, 1062};
    SafeScene scene(landscape);
    scene.Add(false);
    ExpectAnchors(*scene.panel, {0, 0.056f}, {1, 1});
    EXPECT_NE(scene.engine.log().lines().back().text.find("x=0, y=63, w=2436, h=1062"), std::string::npos);
}

TEST(SafeAreaTest, ARotationAppliesAgainEvenWithTheSameSafeRectangle) {
    ScreenDescription square = ScreenDescription::Whole({1000, 800});
    square.safeArea = {100, 100, 600, 600};
    SafeScene scene(square);
    scene.Add();
    // A first frame passes before counting, so an application made at start-up is not taken for a
    // repeated one.
    scene.engine.Step();
    const int before = scene.applications();
    scene.engine.Step();
    EXPECT_EQ(scene.applications(), before) << "nothing changed, nothing applied";
    ScreenDescription turned = square;
    // The safe rectangle stays at 100 to 700 on both axes, but its fractions change: 100 / 800 =
    // 0.125 to 0.875 across and 0.1 to 0.7 upwards. Comparing the rectangle alone would miss this.
    turned.size = {800, 1000};
    turned.orientation = engine::ScreenOrientation::Portrait;
    scene.engine.SetScreen(turned);
    scene.engine.Step();
    EXPECT_EQ(scene.applications(), before + 1);
    ExpectAnchors(*scene.panel, {0.125f, 0.1f}, {0.875f, 0.7f});
}

TEST(SafeAreaTest, TheEditorSimulatesTheNotchedDevicesTable) {
    game::SafeArea::inEditor = true;
    game::SafeArea::Sim = game::SafeArea::SimDevice::iPhoneX;
    SafeScene scene(ScreenDescription::Whole({1080, 1920}));
    scene.Add();
    // Reset before the check, since both settings are shared by all SafeArea objects and would
    // leak into later tests. The result is already stored in lastSafeArea: the device's fractions
    // scaled to this screen, about y = 80 and height = 1736.
    game::SafeArea::Sim = game::SafeArea::SimDevice::None;
    game::SafeArea::inEditor = false;
    EXPECT_EQ(scene.panel->gameObject().GetComponent<game::SafeArea>()->lastSafeArea(),
              (Rect{0, 0.04187192f * 1920, 1080, 0.9039409f * 1920}));
}

TEST(SafeAreaTest, UnusableValuesAreSkippedUntilTheNextChange) {
    SafeScene scene(Notched());
    scene.Add();
    game::SafeArea::SetSafeAreaAdjuster([](Rect) { return Rect{std::numeric_limits<float>::quiet_NaN(), 0, 10, 10}; });
    ScreenDescription taller = Notched();
    // The screen has to change as well, or the frame would have no reason to apply anything and
    // the adjuster's NaN would go untested.
    taller.safeArea.height -= 100;
    scene.engine.SetScreen(taller);
    scene.engine.Step();
    game::SafeArea::SetSafeAreaAdjuster({});
    ExpectAnchors(*scene.panel, {0, 0.04187192f}, {1, 0.9458128f});  // the last usable application stands
    scene.engine.Step();
    EXPECT_NEAR(scene.panel->anchorMax().y, (102 + 2102) / 2436.0f, 1e-6f) << "the next frame applies again";

    ScreenDescription negative = Notched();
    // Only x differs from the notched screen; if it were used, the anchor would land at -5 / 1125
    // = -0.0044, well outside the tolerance.
    negative.safeArea.x = -5;
    scene.engine.SetScreen(negative);
    scene.engine.Step();
    EXPECT_NEAR(scene.panel->anchorMin().x, 0, 1e-6f);
}

TEST(SafeAreaTest, AnObjectWithoutARectangleIsRefusedAndRemoved) {
    // A bare engine is used because SafeScene's panel has a rectangle. One step removes the whole
    // object, not just the component, and leaves a log line with its name.
    engine::Engine engine;
    auto& object = engine.world().CreateObject("Plain");
    object.AddComponent<game::SafeArea>();
    engine.Step();
    EXPECT_EQ(engine.world().Find("Plain"), nullptr);
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_NE(engine.log().lines().back().text.find("Plain"), std::string::npos);
}

}  // namespace
