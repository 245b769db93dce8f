// The interface's part of a frame: rectangles through the canvas scaler onto the screen, sprite
// shapes, fills, texts, canvas-group alpha, hidden branches, and the order of canvases and
// siblings (the order the pointer's hit test follows).
#include <gtest/gtest.h>

#include "../ui/UiTestKit.h"
#include "RenderTestKit.h"
#include "engine/render/InterfaceDrawer.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Button.h"

using namespace engine;
using render_test::AreaOf;
using render_test::BoundsOf;
using render_test::Sources;
using ui_test::BoxAt;
using ui_test::UiWorld;

namespace {

// Checks what the interface adds to a frame by building elements under a canvas, drawing them into
// a list and looking up each element's geometry by its object's name. Sizes are given in canvas
// pixels and expected in screen pixels, half as large through the scaler. Elements have to be set
// up before Draw, which builds the list afresh from the world as it stands. The reference it
// returns is to the fixture's own list, so the next Draw replaces what it shows.
class InterfaceDrawTest : public ::testing::Test {
protected:
    InterfaceDrawTest() {
        // Authored for 1080 x 1920, shown at 540 x 960: one canvas pixel is half a screen pixel.
        ui.canvas.gameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    }
    const DrawList& Draw() {
        list.Clear();
        // Set after Clear so that it is zero whatever Clear leaves behind. Without smoothed edges
        // the bounds and areas below are those of the bare shapes.
        list.fringe = 0;
        drawer.Build(ui.engine.world(), list);
        return list;
    }

    UiWorld ui{{540, 960}};
    InterfaceDrawer drawer;
    DrawList list;
};

TEST_F(InterfaceDrawTest, RectanglesLandOnTheScreenThroughTheScaler) {
    ui.Element("panel", BoxAt(100, 200, 400, 300));
    // 200 x 100 canvas pixels are 100 x 50 on the screen, and the quarter turn swaps them to 50 x
    // 100 about the middle, x = 270.
    GameObject& turned = ui.Element("turned", {.sizeDelta = {200, 100}});  // centred
    turned.transform().SetLocalEulerAngles({0, 0, 90});

    const DrawList& drawn = Draw();
    // Find's result is dereferenced at once, so the element must have been drawn for the test to
    // go on.
    auto panel = BoundsOf(drawn, *render_test::Find(drawn, "panel"));
    EXPECT_NEAR(panel.minX, 50, 1e-3f);
    EXPECT_NEAR(panel.minY, 100, 1e-3f);
    EXPECT_NEAR(panel.width(), 200, 1e-3f);
    EXPECT_NEAR(panel.height(), 150, 1e-3f);
    auto t = BoundsOf(drawn, *render_test::Find(drawn, "turned"));
    EXPECT_NEAR(t.width(), 50, 1e-3f) << "a quarter turn stands the element upright";
    EXPECT_NEAR(t.height(), 100, 1e-3f);
    EXPECT_NEAR(t.center().x, 270, 1e-3f);
}

TEST_F(InterfaceDrawTest, SpritesDrawTheirShapeAndFilledImagesOnlyTheirFill) {
    // Registration is by name and static, not tied to this fixture, so the name is one that no
    // ordinary sprite would use.
    SpriteShapes::Register("testDial", {.kind = ShapeKind::Ring, .thickness = 20});
    ui.Element("plain", BoxAt(0, 0, 200, 200));
    ui.Element("round", BoxAt(0, 0, 200, 200)).GetComponent<Image>()->sprite = "circle";
    auto& bar = *ui.Element("bar", BoxAt(0, 0, 200, 100)).GetComponent<Image>();
    bar.type = ImageType::Filled;
    // The bar is 100 screen pixels wide, so a quarter of it leaves 25. No fill method is set, so
    // this also relies on the default one filling across.
    bar.SetFillAmount(0.25f);
    auto& dial = *ui.Element("dial", BoxAt(0, 0, 200, 200)).GetComponent<Image>();
    dial.sprite = "testDial";
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial360;
    dial.SetFillAmount(0.5f);

    const DrawList& drawn = Draw();
    const float plain = AreaOf(drawn, *render_test::Find(drawn, "plain"));
    EXPECT_NEAR(plain, 100 * 100, 1);
    // A circle covers pi / 4, about 0.785, of the square around it; the tolerance leaves room for
    // its outline being made of straight pieces.
    EXPECT_NEAR(AreaOf(drawn, *render_test::Find(drawn, "round")) / plain, 3.14159f / 4, 0.01f);
    EXPECT_NEAR(BoundsOf(drawn, *render_test::Find(drawn, "bar")).width(), 25, 1e-3f);
    // Half a ring 10 screen pixels wide (20 canvas pixels) on a 50-pixel radius, on the right.
    auto half = BoundsOf(drawn, *render_test::Find(drawn, "dial"));
    // The dial's square runs from 0 to 100, so a left bound of 50 means that nothing left of its
    // centre is drawn.
    EXPECT_NEAR(half.minX, 50, 1e-3f);
    EXPECT_NEAR(AreaOf(drawn, *render_test::Find(drawn, "dial")), 3.14159f * (50 * 50 - 40 * 40) / 2, 15);
}

TEST_F(InterfaceDrawTest, TextsArePlacedInTheirScreenRectangleAtTheirScaledSize) {
    // Built by hand because the elements from ui.Element carry an Image, while this object should
    // have only its text.
    GameObject& label = ui.engine.world().CreateObject("label", &ui.canvas.transform());
    label.AddComponent<RectTransform>().Place(BoxAt(40, 60, 400, 100));
    auto& text = label.AddComponent<Text>("Locked");
    text.fontSize = 48;
    text.alignment = Alignment::UpperLeft;
    label.transform().SetLocalScale({1.5f, 1.5f, 1});  // a card growing under the finger
    const DrawList& drawn = Draw();
    // Stops the test before the first run is read if there is none.
    ASSERT_EQ(drawn.texts().size(), 1u);
    const TextRun& run = drawn.texts()[0];
    EXPECT_EQ(run.text, "Locked");
    // Font size, scaler and the label's own scale multiply: 48 * 0.5 * 1.5 = 36 pixels.
    EXPECT_NEAR(run.pixelSize, 48 * 0.5f * 1.5f, 1e-3f);
    // The left edge stays at 40 * 0.5 = 20, so the label's scale grows the box from that edge, to
    // a width of 400 * 0.5 * 1.5 = 300.
    EXPECT_NEAR(run.box.x, 20, 1e-3f);
    EXPECT_NEAR(run.box.width, 300, 1e-3f);
    EXPECT_EQ(run.alignment, Alignment::UpperLeft);
    EXPECT_TRUE(run.wrap);
}

TEST_F(InterfaceDrawTest, CanvasGroupsFadeTheirBranchAndHiddenBranchesAreNotDrawn) {
    GameObject& screen = ui.Element("screen", BoxAt(0, 0, 100, 100));
    screen.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = ui.Element("inner", BoxAt(0, 0, 50, 50), &screen.transform());
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    // The parent is created inside the call that makes its child, so it is looked up by name on
    // the next line. Only the parent is deactivated; the child has to vanish with it.
    ui.Element("hiddenChild", BoxAt(0, 0, 50, 50), &ui.Element("hidden", BoxAt(0, 0, 10, 10)).transform());
    ui.engine.world().Find("hidden")->SetActive(false);
    ui.Element("offImage", BoxAt(0, 0, 10, 10)).GetComponent<Image>()->SetEnabled(false);
    // An image with zero alpha would change no pixel, and it is expected to add nothing to the
    // list at all.
    ui.Element("clear", BoxAt(0, 0, 10, 10)).GetComponent<Image>()->color.a = 0;

    const DrawList& drawn = Draw();
    EXPECT_EQ(Sources(drawn), (std::vector<std::string>{"screen", "inner"}));
    // The groups multiply down the branch, 0.5 * 0.5 = 0.25. A draw's first is a position in the
    // index list, which in turn gives the vertex.
    EXPECT_NEAR(drawn.vertices()[drawn.indices()[render_test::Find(drawn, "inner")->first]].color.a, 0.25f, 1e-5f);
}

// A button that cannot be clicked shows it: its picture and the pictures below it are greyed.
TEST_F(InterfaceDrawTest, AButtonThatCannotBeClickedIsDrawnGreyed) {
    // Reads only the first vertex of the draw, which is enough for images of a single colour.
    auto colorOf = [](const DrawList& drawn, const char* source) {
        return drawn.vertices()[drawn.indices()[render_test::Find(drawn, source)->first]].color;
    };
    GameObject& on = ui.Element("on", BoxAt(0, 0, 100, 100));
    on.AddComponent<Button>();
    GameObject& off = ui.Element("off", BoxAt(0, 0, 100, 100));
    auto& button = off.AddComponent<Button>();
    button.interactable = false;
    // This child has no button of its own, so its grey can only come from the parent.
    ui.Element("offChild", BoxAt(0, 0, 50, 50), &off.transform());

    const DrawList& drawn = Draw();
    EXPECT_EQ(colorOf(drawn, "on"), (Color{1, 1, 1, 1}));
    // The images are white, as the clickable one shows, so the tinted result equals the disabled
    // colour exactly.
    EXPECT_EQ(colorOf(drawn, "off"), button.disabledColor);
    EXPECT_EQ(colorOf(drawn, "offChild"), button.disabledColor);
}

TEST_F(InterfaceDrawTest, CanvasesBySortingOrderThenCreationAndChildrenAfterTheirParents) {
    UiWorld& base = ui;
    base.Element("a", BoxAt(0, 0, 10, 10));
    GameObject& b = base.Element("b", BoxAt(0, 0, 10, 10));
    base.Element("bChild", BoxAt(0, 0, 10, 10), &b.transform());
    base.Element("c", BoxAt(0, 0, 10, 10));

    auto makeCanvas = [&](const char* name, int order) -> Canvas& {
        auto& canvas = ui.engine.world().CreateObject(name).AddComponent<Canvas>(Vector2{540, 960});
        canvas.sortingOrder = order;
        return canvas;
    };
    // The canvas with the higher order is created first, so drawing in order of creation would
    // fail the check below.
    Canvas& top = makeCanvas("top", 5);
    Canvas& under = makeCanvas("under", -1);
    for (Canvas* canvas : {&top, &under}) {
        // The item is named after its canvas, which gives the names topItem and underItem expected
        // below.
        GameObject& o = ui.engine.world().CreateObject(canvas->gameObject().name + "Item", &canvas->transform());
        o.AddComponent<RectTransform>().Place(BoxAt(0, 0, 10, 10));
        o.AddComponent<Image>();
    }
    // The base canvas sets no order here and has to fall between -1 and 5. Within it bChild comes
    // before c, because a branch is finished before the next sibling starts.
    EXPECT_EQ(Sources(Draw()), (std::vector<std::string>{"underItem", "a", "b", "bChild", "c", "topItem"}));
}

}  // namespace
