// The screen's size reaching cameras and canvases: a resize to any size, tiny, landscape or none,
// keeps the camera's view and the interface's anchors.
#include <gtest/gtest.h>

#include "../ui/UiTestKit.h"
#include "RenderTestKit.h"
#include "engine/core/Template.h"
#include "engine/render/RootCanvases.h"
#include "engine/render/ScreenSize.h"

using namespace engine;

namespace {

// Checks how a screen size travels from ApplyScreenSize or Engine::SetScreen to cameras, canvases
// and the elements anchored in them. The table test applies one size and expects another to be
// kept, which differs only where a side is below one pixel. Further tests follow the list of root
// canvases as canvases are nested, sorted and destroyed, and check that applying the same size
// again moves nothing. The last ones turn and scale a ScreenDescription with a notch, then hand
// one to the engine, where it takes effect with the next Step.
struct SizeCase {
    const char* name;
    PixelSize applied;
    PixelSize kept;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class ScreenSizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScreenSizeTable, CamerasAndRootCanvasesFollow) {
    const SizeCase& c = GetParam();
    render_test::CameraWorld scene;
    World& world = scene.engine.world();
    auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
    canvas.gameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    GameObject& corner = world.CreateObject("corner", &canvas.transform());
    // Anchors and pivot at (1, 1) with no offset pin the element's own top-right corner to the
    // canvas's, so its right and top edges must equal the screen size whatever the canvas scale.
    corner.AddComponent<RectTransform>().Place(
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {0, 0}, .sizeDelta = {10, 10}});
    auto& hiddenCanvas = world.CreateObject("Hidden").AddComponent<Canvas>();
    // Switched off before the size is applied, so the check below shows that inactive canvases are
    // reached too.
    hiddenCanvas.gameObject().SetActive(false);

    ApplyScreenSize(world, c.applied);
    EXPECT_EQ(scene.camera->pixelWidth(), c.kept.width);
    EXPECT_EQ(scene.camera->pixelHeight(), c.kept.height);
    EXPECT_EQ(canvas.screenSize(), (Vector2{float(c.kept.width), float(c.kept.height)}));
    EXPECT_EQ(hiddenCanvas.screenSize(), canvas.screenSize()) << "a canvas shown later is already the right size";
    EXPECT_EQ(CurrentScreenSize(world), c.kept);
    // The top-right element stays in the top-right corner.
    Rect r = corner.GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.x + r.width, float(c.kept.width), 1e-2f);
    EXPECT_NEAR(r.y + r.height, float(c.kept.height), 1e-2f);
    // The world's origin stays at the centre of the screen.
    Vector3 origin = scene.camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, float(c.kept.width) / 2, 1e-2f);
}

// In the last case both the zero and the negative side are raised to 1. The names become part of
// the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeTable,
                         ::testing::Values(SizeCase{"Phone", {1080, 1920}, {1080, 1920}},
                                           SizeCase{"Landscape", {1920, 1080}, {1920, 1080}},
                                           SizeCase{"Tiny", {3, 2}, {3, 2}},
                                           SizeCase{"NoneIsOnePixel", {0, -5}, {1, 1}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ScreenSizeTest, TheRootCanvasesFollowCanvasesComingGoingAndMovingBetweenFrames) {
    Engine engine;
    World& world = engine.world();
    auto& first = world.CreateObject("first").AddComponent<Canvas>();
    auto& second = world.CreateObject("second").AddComponent<Canvas>();
    EXPECT_EQ(RootCanvases(world), (std::vector<Canvas*>{&first, &second}));
    second.transform().SetParent(&first.transform());
    EXPECT_EQ(RootCanvases(world), (std::vector<Canvas*>{&first})) << "nested: part of the first one's interface";
    auto& third = world.CreateObject("third").AddComponent<Canvas>();
    // The lower order puts the third canvas ahead of the first, although it was created later.
    third.sortingOrder = -1;
    EXPECT_EQ(RootCanvases(world), (std::vector<Canvas*>{&third, &first}));
    Destroy(first.gameObject());
    // The list is already right before the next Step. From here on the references first and second
    // must not be used.
    EXPECT_EQ(RootCanvases(world), (std::vector<Canvas*>{&third})) << "the nested one goes with it";
    engine.Step();
    ApplyScreenSize(world, {300, 400});
    EXPECT_EQ(third.screenSize(), (Vector2{300, 400}));
}

TEST(ScreenSizeTest, AnUnchangedSizeLeavesMovedElementsWhereTheyAre) {
    ui_test::UiWorld ui({540, 960});
    GameObject& card = ui.Element("card", ui_test::BoxAt(10, 10, 50, 50));
    card.transform().SetLocalPosition(card.transform().localPosition() + Vector3{30, 0, 0});  // a tween slid the card
    ApplyScreenSize(ui.engine.world(), {540, 960});
    // The card was placed at x 10 and slid by 30, so it reads 40; a layout put back by the
    // repeated size would read 10.
    EXPECT_NEAR(card.GetComponent<RectTransform>()->anchoredPosition().x, 40, 1e-3f);
}

TEST(ScreenSizeTest, AWorldWithNeitherCameraNorCanvasIsTheDefaultPortrait) {
    Engine engine;
    EXPECT_EQ(CurrentScreenSize(engine.world()), (PixelSize{540, 960}));
}

}  // namespace

namespace {

TEST(ScreenDescriptionTest, TurningMovesTheNotchToTheLeftAndTurningBackRestoresIt) {
    ScreenDescription notched = ScreenDescription::Whole({1125, 2436}, 458);
    // The insets are 102 at the bottom and 2436 - 102 - 2202 = 132 at the top. Turned, the 132 is
    // on the left and the 102 on the right.
    notched.safeArea = {0, 102, 1125, 2202};
    const ScreenDescription turned = notched.Rotated();
    EXPECT_EQ(turned.size, (PixelSize{2436, 1125}));
    EXPECT_EQ(turned.orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(turned.safeArea, (Rect{132, 0, 2202, 1125})) << "the top inset is now on the left";
    // A second turn goes back to the upright screen, not on to upside down.
    EXPECT_EQ(turned.Rotated(), notched);
}

TEST(ScreenDescriptionTest, AWindowOfTheDevicesShapeKeepsItsInchesAndScalesItsSafeArea) {
    ScreenDescription notched = ScreenDescription::Whole({1125, 2436}, 458);
    notched.safeArea = {0, 102, 1125, 2202};
    const ScreenDescription shown = notched.ShownAt({375, 812});
    // The window is a third of the device's size, 1125 / 375 = 3, so a third of the dots per inch
    // keeps the same inches. The safe area shrinks alike: 102 / 3 = 34 and 2202 / 3 = 734.
    EXPECT_FLOAT_EQ(shown.dpi * 3, 458.0f);
    EXPECT_EQ(shown.safeArea, (Rect{0, 34, 375, 734}));
    EXPECT_EQ(notched.ShownAt({1125, 2436}), notched);
}

TEST(ScreenDescriptionTest, AProvidedScreenReachesTheCamerasEveryFrameAndTheFacadeReadsIt) {
    render_test::CameraWorld scene;
    scene.camera->SetPixelSize(300, 300);
    scene.engine.Step();
    EXPECT_EQ(scene.camera->pixelWidth(), 300) << "without a provided screen the sizes stay as given";
    ScreenDescription tablet = ScreenDescription::Whole({1536, 2048}, 264);
    scene.engine.SetScreen(tablet);
    scene.engine.Step();
    // The provided size replaces the 300 set by hand above.
    EXPECT_EQ(scene.camera->pixelWidth(), 1536);
    EXPECT_EQ(Screen::height(), 2048);
    EXPECT_EQ(Screen::dpi(), 264.0f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1536, 2048}));
}

}  // namespace
