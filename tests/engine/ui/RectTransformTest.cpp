// Rectangles from anchors, pivot and size, inside their parents up to the canvas, and how they
// follow when the geometry above them changes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "UiTestKit.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

// Builds small hierarchies on a fresh canvas and compares the rectangles they resolve to, within a
// thousandth of a pixel. A table covers single elements at several screen sizes; the other tests
// then change something above or on an element, such as the screen, a parent's size or pivot, the
// parent itself or the scale, and read the child again. Apart from the tween test, nothing steps
// the engine between a change and the check, so rectangles have to be up to date whenever they are
// read.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// One row of the table: the element described by `def` hangs directly under a canvas of size
// `screen`. `name` becomes the suffix of the generated test's name, so it must be unique and made
// of letters and digits.
struct LayoutCase {
    const char* name;
    Vector2 screen;
    RectTransformDef def;
    Rect expected;  // in canvas pixels from the canvas's bottom-left
};

class RectLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTable, RectangleInTheCanvas) {
    const LayoutCase& c = GetParam();
    UiWorld ui(c.screen);
    GameObject& element = ui.Element("e", c.def);
    ExpectRect(UiWorld::RectOf(element).canvasRect(), c.expected);
    // Without a scaler a canvas pixel is a screen pixel.
    ExpectRect(UiWorld::RectOf(element).screenRect(), c.expected);
}

// Size is the span between the anchors plus sizeDelta, and the pivot is placed relative to that
// span. In the last row the anchors lie at x 135 and 405, so the width is 270 + 10 = 280; pivot x
// 0 puts the left side at 135 + 5 = 140. The anchors meet at y 480 and pivot y 1 hangs the box
// below it, from 480 down to 420. An empty definition is a centred 100 x 100 box.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTable,
    ::testing::Values(
        LayoutCase{"CentredDefault", {540, 960}, {}, {220, 430, 100, 100}},
        LayoutCase{"CentredOnAWiderScreen", {1080, 1920}, {}, {490, 910, 100, 100}},
        LayoutCase{"PinnedTopRightWithPivotInTheCorner", {540, 960},
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {-10, -20}, .sizeDelta = {50, 40}},
                   {480, 900, 50, 40}},
        LayoutCase{"PinnedTopRightOnATallerScreen", {540, 1200},
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {-10, -20}, .sizeDelta = {50, 40}},
                   {480, 1140, 50, 40}},
        LayoutCase{"StretchedWithMargins", {540, 960},
                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, 0}, .sizeDelta = {-20, -40}},
                   {10, 20, 520, 920}},
        LayoutCase{"BottomBarStretchedAcross", {720, 1280},
                   {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 30}, .sizeDelta = {0, 150}},
                   {0, 30, 720, 150}},
        LayoutCase{"StretchedPivotOffCentreAndMoved", {540, 960},
                   {.anchorMin = {0.25f, 0.5f}, .anchorMax = {0.75f, 0.5f}, .pivot = {0, 1}, .anchoredPosition = {5, 0}, .sizeDelta = {10, 60}},
                   {140, 420, 280, 60}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RectTransformTest, ChildRectanglesNestInsideTheirParents) {
    UiWorld ui({540, 960});
    // A 200 x 100 panel in the lower-left quarter, and a child that fills its right half less 10 px.
    GameObject& panel = ui.Element("panel", ui_test::BoxAt(40, 60, 200, 100));
    GameObject& child = ui.Element(
        "child", {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, 0}, .sizeDelta = {-10, -10}},
        &panel.transform());
    // The right half of the panel runs from x 140 to 240. Taking 10 off leaves 90, centred on 190,
    // so the left side is at 145; vertically, 90 centred on 110 starts at 65.
    ExpectRect(UiWorld::RectOf(child).canvasRect(), {145, 65, 90, 90});
    EXPECT_EQ(UiWorld::RectOf(child).canvas(), &ui.canvas);
}

TEST(RectTransformTest, ElementsKeepToTheirAnchorsWhenTheGeometryAboveChanges) {
    UiWorld ui({540, 960});
    // The same definition serves under the canvas and under the panel, so the two elements differ
    // just in which parent they measure from.
    RectTransformDef corner{.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {-10, -10}, .sizeDelta = {50, 50}};
    GameObject& topRight = ui.Element("topRight", corner);
    GameObject& panel = ui.Element("panel", ui_test::BoxAt(0, 0, 100, 100));
    GameObject& inPanel = ui.Element("inPanel", corner, &panel.transform());

    ui.canvas.SetScreenSize({600, 1200});
    // 600 - 10 - 50 = 540 across and 1200 - 10 - 50 = 1140 up.
    ExpectRect(UiWorld::RectOf(topRight).canvasRect(), {540, 1140, 50, 50});

    UiWorld::RectOf(panel).SetSizeDelta({300, 200});
    ExpectRect(UiWorld::RectOf(inPanel).canvasRect(), {240, 140, 50, 50});
    UiWorld::RectOf(panel).SetPivot({1, 1});  // the panel moves: its anchored position stays
    // The anchored position is still (0, 0), but it now places the top-right corner, so the panel
    // extends 300 left and 200 down from there. The child's corner follows to (-10, -10).
    ExpectRect(UiWorld::RectOf(panel).canvasRect(), {-300, -200, 300, 200});
    ExpectRect(UiWorld::RectOf(inPanel).canvasRect(), {-60, -60, 50, 50});
    // Changes above move the resolved rectangle and leave the child's own anchored position as it
    // was set.
    EXPECT_NEAR(UiWorld::RectOf(inPanel).anchoredPosition().x, -10, 1e-4f);
}

TEST(RectTransformTest, SizesFollowWhateverChangesTheParentRectangle) {
    // A child stretched over its parent, less 10 px each way: 190 x 90 in the 200 x 100 panel.
    const RectTransformDef stretched{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-10, -10}};
    // `change` alters what is above the child, and `expected` is the child's size right after it.
    // Without a parent rectangle the anchors span nothing, which leaves the bare sizeDelta of
    // (-10, -10).
    struct Case {
        const char* name;
        std::function<void(UiWorld&, GameObject& panel, GameObject& child)> change;
        Vector2 expected;
    };
    const Case cases[] = {
        {"moved under another panel",
         [](UiWorld& ui, GameObject&, GameObject& child) {
             GameObject& other = ui.Element("other", ui_test::BoxAt(0, 0, 60, 40));
             child.transform().SetParent(&other.transform());
         },
         {50, 30}},
        {"the panel's rectangle destroyed",
         [](UiWorld&, GameObject& panel, GameObject&) { engine::Destroy(UiWorld::RectOf(panel)); },
         {-10, -10}},
        {"the panel destroyed with it", [](UiWorld&, GameObject& panel, GameObject&) { engine::Destroy(panel); }, {-10, -10}},
        {"taken to the top", [](UiWorld&, GameObject&, GameObject& child) { child.transform().SetParent(nullptr); }, {-10, -10}},
        {"moved under a plain object that then gets a rectangle",
         [](UiWorld& ui, GameObject&, GameObject& child) {
             // Created without a RectTransform, so the child first loses its parent rectangle and
             // then gains one when the component is added to an object that is already its parent.
             GameObject& plain = ui.engine.world().CreateObject("plain", &ui.canvas.transform());
             child.transform().SetParent(&plain.transform());
             EXPECT_EQ(UiWorld::RectOf(child).size(), (Vector2{-10, -10})) << "no parent rectangle yet";
             plain.AddComponent<RectTransform>().SetSizeDelta({30, 20});
         },
         {20, 10}},
    };
    for (const Case& c : cases) {
        // A new world for each case, since the changes destroy and move objects.
        UiWorld ui({540, 960});
        GameObject& panel = ui.Element("panel", ui_test::BoxAt(40, 60, 200, 100));
        GameObject& child = ui.Element("child", stretched, &panel.transform());
        RectTransform& childRect = UiWorld::RectOf(child);  // still there until the frame ends, marked or not
        EXPECT_EQ(childRect.size(), (Vector2{190, 90})) << c.name;
        // No step follows, so a destroyed parent rectangle must stop counting as soon as it is
        // marked, and `childRect` stays valid even when its own object goes with the panel.
        c.change(ui, panel, child);
        EXPECT_EQ(childRect.size(), c.expected) << c.name;
    }
}

TEST(RectTransformTest, TheTransformHoldsThePositionSoTweensMoveElementsInScreenPixels) {
    UiWorld ui({540, 960});
    // With anchors and pivot at the bottom-left corner, and one canvas pixel per screen pixel,
    // world position, anchored position and the rectangle's corner are the same numbers.
    GameObject& coin = ui.Element("coin", ui_test::BoxAt(0, 0, 20, 20));
    // On a canvas, world positions are screen pixels: a move to (300, 400) puts the pivot there.
    ui.engine.tweens().Move(coin.transform(), {300, 400, 0}, 0.1f);
    for (int i = 0; i < 10; ++i) ui.engine.Step();
    ExpectRect(UiWorld::RectOf(coin).screenRect(), {300, 400, 20, 20});
    // The tween writes the transform and not the anchored position, so this value has to be worked
    // out back from where the transform ended up.
    EXPECT_NEAR(UiWorld::RectOf(coin).anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(UiWorld::RectOf(coin).anchoredPosition().y, 400, 1e-3f);
}

TEST(RectTransformTest, HitTestFollowsScaleAndAFlattenedElementCoversNothing) {
    UiWorld ui({540, 960});
    GameObject& box = ui.Element("box", {.sizeDelta = {100, 100}});  // centred on (270, 480)
    RectTransform& rt = UiWorld::RectOf(box);
    EXPECT_TRUE(rt.ContainsScreenPoint({315, 480}));
    // Scaling works about the pivot, here the centre: the half-width drops from 50 to 25, so the
    // box covers x 245 to 295. 315 falls out and 290 stays in.
    box.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(rt.ContainsScreenPoint({315, 480}));
    EXPECT_TRUE(rt.ContainsScreenPoint({290, 480}));
    // At zero scale even the element's own centre is a miss; the test must cope with a scale that
    // cannot be inverted.
    box.transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rt.ContainsScreenPoint({270, 480}));
}

TEST(RectTransformTest, SetRectInParentCoversTheAreaWhateverTheAnchors) {
    UiWorld ui({540, 960});
    GameObject& panel = ui.Element("panel", ui_test::BoxAt(100, 100, 300, 200));
    GameObject& child = ui.Element(
        "child", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.3f, 0.8f}, .anchoredPosition = {}, .sizeDelta = {}},
        &panel.transform());
    // The area is given from the parent's bottom-left corner, so (10, 20) in a panel at (100, 100)
    // lands at (110, 120). As the anchors stay stretched over 300 x 200, the size delta has to
    // come out as (-250, -140).
    UiWorld::RectOf(child).SetRectInParent({10, 20, 50, 60});
    ExpectRect(UiWorld::RectOf(child).canvasRect(), {110, 120, 50, 60});
    EXPECT_EQ(UiWorld::RectOf(child).anchorMax(), (Vector2{1, 1}));
}

}  // namespace
