// The world's part of a frame: where and how large shapes and texts land on the screen, their
// colours, what is left out, and the drawing order.
#include <gtest/gtest.h>

#include "RenderTestKit.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldDrawer.h"
#include "engine/render/WorldText.h"

using namespace engine;
using render_test::BoundsOf;
using render_test::CameraWorld;
using render_test::Sources;

namespace {

// Each test builds a small world, calls Draw and checks the DrawList that the drawer fills from
// it, reading commands, vertices and text runs and never painted pixels. The camera world fixes
// the arithmetic: a world point lands at 270 + 96x, 480 + 96y on the screen. The fixture keeps one
// list and Draw hands out a reference to it, so a second Draw replaces what earlier references and
// command pointers showed. Objects are therefore set up before Draw, and values to be compared
// across frames are copied out first.
class WorldDrawTest : public ::testing::Test {
protected:
    // The fringe is set to 0 on each build, so the outlines carry no smoothed border and the
    // measured widths are the shapes' own.
    const DrawList& Draw() {
        list.Clear();
        list.fringe = 0;
        drawer.Build(scene.engine.world(), list);
        return list;
    }
    // The object's name becomes the source of its draw command, which is how Find and Sources
    // recognise it. The returned reference lets a test change the order or the enabled state
    // before it draws.
    ShapeRenderer& Shape(const std::string& name, Vector3 at, ShapeDef def = {}) {
        return scene.Object(name, at).AddComponent<ShapeRenderer>(def);
    }

    CameraWorld scene;
    WorldDrawer drawer;
    DrawList list;
};

TEST_F(WorldDrawTest, ShapesFaceTheScreenAtTheirPlaceSizedInWorldUnitsTimesTheirScale) {
    Shape("circle", {1, 2, 0}, {.kind = ShapeKind::Circle, .size = {2, 2}});
    GameObject& parent = scene.Object("parent", {-1, 0, 0});
    parent.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // If the turn reached the shape, the rectangle would be seen edge-on and its height on the
    // screen would be about 0 instead of 48.
    parent.transform().SetLocalEulerAngles({-90, 0, 0});  // the battlefield's turn: still faces the screen
    GameObject& child = scene.engine.world().CreateObject("scaled", &parent.transform());
    child.AddComponent<ShapeRenderer>(ShapeDef{.kind = ShapeKind::Rectangle, .size = {2, 1}});

    const DrawList& drawn = Draw();
    auto circle = BoundsOf(drawn, *render_test::Find(drawn, "circle"));
    EXPECT_NEAR(circle.center().x, 270 + 96, 0.5f);
    EXPECT_NEAR(circle.center().y, 480 + 2 * 96, 0.5f);
    EXPECT_NEAR(circle.width(), 2 * 96, 0.5f);
    auto box = BoundsOf(drawn, *render_test::Find(drawn, "scaled"));
    // The parent's x of -1 puts the box at 174, and its scale of 0.5 makes the 2 x 1 rectangle 1 x
    // 0.5 units, so 96 x 48 pixels.
    EXPECT_NEAR(box.center().x, 270 - 96, 0.5f);
    EXPECT_NEAR(box.width(), 96, 0.5f);
    EXPECT_NEAR(box.height(), 48, 0.5f);
}

TEST_F(WorldDrawTest, TheRenderersMaterialTintsTheShapeSoHitFlashesShow) {
    GameObject& unit = scene.Object("unit");
    Material blue;
    blue.color = {0, 0, 1, 1};
    auto& renderer = unit.AddComponent<Renderer>(blue);
    auto& body = unit.AddComponent<ShapeRenderer>();
    body.color = {1, 1, 1, 0.5f};
    Material flash;
    flash.color = {1, 1, 1, 1};
    // Halfway from blue to white is (0.5, 0.5, 1, 1); multiplied by the body's half-transparent
    // white it gives (0.5, 0.5, 1, 0.5), the colour expected below.
    renderer.BlendMaterials(blue, flash, 0.5f);

    const DrawList& drawn = Draw();
    ASSERT_EQ(drawn.commands().size(), 1u) << "a renderer with a shape is drawn once, as its shape";
    Color c = drawn.vertices()[drawn.indices()[0]].color;
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, 1.0f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST_F(WorldDrawTest, AnUntintedEdgeBesideATintedBodyKeepsItsOwnColour) {
    GameObject& unit = scene.Object("unit");
    Material blue;
    blue.color = {0, 0, 1, 1};
    unit.AddComponent<Renderer>(blue);
    auto& edge = unit.AddComponent<ShapeRenderer>();
    edge.color = {0.2f, 0.3f, 0.4f, 1};
    edge.tinted = false;
    // The higher order puts the body's triangles last, so the first index in the list belongs to
    // the edge and the last one to the body.
    unit.AddComponent<ShapeRenderer>().sortingOrder = 1;

    const DrawList& drawn = Draw();
    ASSERT_FALSE(drawn.indices().empty());
    EXPECT_EQ(drawn.vertices()[drawn.indices().front()].color, edge.color) << "the edge, drawn first";
    EXPECT_EQ(drawn.vertices()[drawn.indices().back()].color, blue.color) << "the body, over it";
}

TEST_F(WorldDrawTest, AShiftedShapeLandsExactlyWhereAChildObjectAtItsShiftWould) {
    // Two bars alike, turned, scaled and placed at odd values: one slides its fill by a child
    // object, the other by the shift; the screen must not tell them apart.
    auto bar = [&](const std::string& name) -> GameObject& {
        GameObject& object = scene.Object(name, {0.37f, -1.13f, 0.21f});
        object.transform().SetLocalScale({1.3f, 0.7f, 1.1f});
        object.transform().SetLocalEulerAngles({-71.3f, 12.9f, 3.7f});
        return object;
    };
    const ShapeDef def{.kind = ShapeKind::Rectangle, .size = {1.4f, 0.25f}};
    GameObject& child = scene.engine.world().CreateObject("child", &bar("byChild").transform());
    child.transform().SetLocalPosition({-0.3137f, 0, 0});
    child.AddComponent<ShapeRenderer>(def);
    auto& shifted = bar("byShift").AddComponent<ShapeRenderer>(def);
    shifted.sortingOrder = 1;  // drawn after the other, as a command of its own
    shifted.shifted = true;
    shifted.shiftX = -0.3137f;

    const DrawList& drawn = Draw();
    const DrawCommand* a = render_test::Find(drawn, "child");
    const DrawCommand* b = render_test::Find(drawn, "byShift");
    // Find returns null when no command has the name, and both pointers are dereferenced from here
    // on. The equal counts checked next let one index walk both commands.
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->count, b->count);
    for (std::uint32_t i = 0; i < a->count; ++i) {
        const Vector2 p = drawn.vertices()[drawn.indices()[a->first + i]].position;
        const Vector2 q = drawn.vertices()[drawn.indices()[b->first + i]].position;
        // The comparison is exact, not within a tolerance, so the shift has to give the same
        // floats as a child's transform does; a formula equal only on paper could differ in the
        // last bit and fail.
        EXPECT_TRUE(p.x == q.x && p.y == q.y) << i;
    }
    EXPECT_NE(BoundsOf(drawn, *a).center().x, 270 + 0.37f * 96) << "the shift moved it";
}

TEST_F(WorldDrawTest, AShiftedTextLandsExactlyWhereAChildObjectAtItsShiftWould) {
    // All three axes are shifted. With the parent turned -90 degrees about x, the z part moves the
    // text across the screen, so a shift that dropped z would show.
    const Vector3 shift{0.11f, -0.29f, 1.73f};
    auto unit = [&](const std::string& name) -> GameObject& {
        GameObject& object = scene.Object(name, {-0.61f, 0.83f, 0.47f});
        object.transform().SetLocalScale({0.9f, 1.2f, 0.8f});
        object.transform().SetLocalEulerAngles({-90.0f, 0.0f, 17.3f});
        return object;
    };
    GameObject& child = scene.engine.world().CreateObject("child", &unit("byChild").transform());
    child.transform().SetLocalPosition(shift);
    child.AddComponent<WorldText>("12");
    auto& shifted = unit("byShift").AddComponent<WorldText>("12");
    shifted.shifted = true;
    shifted.shift = shift;

    const DrawList& drawn = Draw();
    const DrawCommand* a = render_test::Find(drawn, "child");
    const DrawCommand* b = render_test::Find(drawn, "byShift");
    ASSERT_TRUE(a && b);
    // A text command's first is an index into the texts, whereas a triangle command's first is an
    // index into the indices.
    const TextRun& p = drawn.texts()[a->first];
    const TextRun& q = drawn.texts()[b->first];
    EXPECT_TRUE(p.box.x == q.box.x && p.box.y == q.box.y && p.pixelSize == q.pixelSize);
    EXPECT_NE(p.box.x, 270 - 0.61f * 96) << "the shift moved it";
}

TEST_F(WorldDrawTest, ARendererWithoutAShapeIsADiscOfItsMaterialsColour) {
    GameObject& unit = scene.Object("unit", {0, -1, 0});
    unit.transform().SetLocalScale({2, 2, 2});
    Material red;
    red.color = {1, 0, 0, 1};
    unit.AddComponent<Renderer>(red);
    const DrawList& drawn = Draw();
    ASSERT_EQ(Sources(drawn), std::vector<std::string>{"unit"});
    auto b = BoundsOf(drawn, drawn.commands()[0]);
    EXPECT_NEAR(b.width(), WorldDrawer::kDefaultDiscSize * 2 * 96, 0.5f);
    EXPECT_EQ(drawn.vertices()[0].color, red.color);
}

TEST_F(WorldDrawTest, WorldTextsArePlacedAtTheirObjectAndSizedInWorldUnits) {
    auto& text = scene.Object("value", {0.5f, 0.5f, 0}).AddComponent<WorldText>("6");
    text.size = 0.75f;
    text.color = {1, 1, 0, 1};
    const DrawList& drawn = Draw();
    ASSERT_EQ(drawn.texts().size(), 1u);
    const TextRun& run = drawn.texts()[0];
    EXPECT_EQ(run.text, "6");
    // 0.75 units times 96 is 72 pixels, and the object at (0.5, 0.5) lands at 270 + 48 and 480 +
    // 48.
    EXPECT_NEAR(run.pixelSize, 72, 1e-3f);
    EXPECT_NEAR(run.box.x, 318, 1e-3f);
    EXPECT_NEAR(run.box.y, 528, 1e-3f);
    EXPECT_EQ(run.alignment, Alignment::MiddleCenter);
    EXPECT_FALSE(run.wrap);
}

TEST_F(WorldDrawTest, LowerOrdersFirstThenFurtherFromTheCameraThenCreationOrder) {
    Shape("near", {0, 0, -1});
    Shape("far", {0, 0, 5});
    Shape("ground", {0, 0, 0}).sortingOrder = -1;
    Shape("tieA", {0, 0, 0});
    // The label is made between the two ties at the same depth and has to be drawn between them,
    // so texts and shapes share one order instead of texts following all shapes.
    scene.Object("label", {0, 0, 0}).AddComponent<WorldText>("x");
    Shape("tieB", {0, 0, 0});
    // At z = 9 this is the furthest shape from the camera, yet it comes last, because the sorting
    // order counts before the depth.
    Shape("overlay", {0, 0, 9}).sortingOrder = 1;
    EXPECT_EQ(Sources(Draw()), (std::vector<std::string>{"ground", "far", "tieA", "label", "tieB", "near", "overlay"}));
}

TEST_F(WorldDrawTest, HiddenDisabledOutOfViewAndStoppedThingsAreNotDrawn) {
    Shape("shown", {});
    Shape("inactive", {}).gameObject().SetActive(false);
    Shape("disabled", {}).SetEnabled(false);
    // The camera stands at z = -10 and looks along +z, so this shape lies 10 units behind it.
    Shape("behindTheCamera", {0, 0, -20});
    Shape("pastTheFarPlane", {0, 0, 2000});
    Shape("noArea", {}, {.size = {0, 1}});
    scene.Object("stoppedFx").AddComponent<ParticleEffect>().Stop();
    EXPECT_EQ(Sources(Draw()), std::vector<std::string>{"shown"});

    scene.camera->gameObject().SetActive(false);
    EXPECT_TRUE(Draw().commands().empty()) << "without a main camera there is no world to see";
}

TEST_F(WorldDrawTest, APlayingBurstSpreadsAndFadesOverItsDuration) {
    auto& fx = scene.Object("burst").AddComponent<ParticleEffect>();
    fx.color = {1, 0.5f, 0, 1};
    fx.burst = 12;
    fx.duration = 1;
    fx.Play();
    auto measure = [&] {
        const DrawList& drawn = Draw();
        // The pair holds copies, since the next Draw overwrites the list. The checked at(0) throws
        // if the burst drew no command, so the effect must still be playing after the 30 further
        // steps.
        return std::pair{BoundsOf(drawn, drawn.commands().at(0)).width(), drawn.vertices()[0].color.a};
    };
    scene.engine.Step();
    auto [earlySpread, earlyAlpha] = measure();
    for (int i = 0; i < 30; ++i) scene.engine.Step();
    auto [lateSpread, lateAlpha] = measure();
    EXPECT_GT(lateSpread, earlySpread * 2);
    // Particle centres stay within the spread on either side, and half a particle sticks out at
    // each end, which gives twice the spread plus one particle size.
    EXPECT_LT(lateSpread, 2 * WorldDrawer::kParticleSpread * 96 + WorldDrawer::kParticleSize * 96);
    EXPECT_LT(lateAlpha, earlyAlpha);
    EXPECT_EQ(list.commands().size(), 1u) << "a burst's particles are one command";
}

}  // namespace
