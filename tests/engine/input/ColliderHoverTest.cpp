// Pointer enter and exit on scene objects, and the order in which one pointer event reaches the
// interface, the colliders and the finger.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../ui/UiTestKit.h"
#include "InputTestKit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

using namespace engine;
using input_test::Recorder;
using input_test::Trace;
using ui_test::BoxAt;
using ui_test::UiWorld;

namespace {

/// A change made between two frames with the pointer held still, and the events it must cause.
struct Step {
    const char* change;
    std::function<void()> apply;
    Trace expected;
};

/// Makes each change in turn and runs a frame after it: what the last frames found must not hide a
/// change.
void RunStill(Engine& engine, Trace& trace, const std::vector<Step>& steps, const char* what) {
    for (const Step& step : steps) {
        trace.clear();
        step.apply();
        engine.Step();
        EXPECT_EQ(trace, step.expected) << what << step.change;
    }
}

/// Two card spots side by side in the upper half of the screen, found by a stand-in picker:
/// spot A under x < 200, spot B under 200 <= x < 400, each hit on a child "collider" object.
class ColliderHoverTest : public ::testing::Test {
protected:
    ColliderHoverTest() {
        World& world = ui.engine.world();
        spotA = &world.CreateObject("spotA");
        spotA->AddComponent<Recorder>(trace, "A");
        colliderA = &world.CreateObject("colliderA", &spotA->transform());
        spotB = &world.CreateObject("spotB");
        spotB->AddComponent<Recorder>(trace, "B");
        input().colliderHover().picker = [this](Vector2 p) -> GameObject* {
            if (p.y < 480 || p.x >= 400 || !pickable) return nullptr;
            return p.x < 200 ? colliderA : spotB;
        };
    }
    InputState& input() { return ui.engine.input(); }
    Trace MoveTo(float x, float y) {
        trace.clear();
        input().QueuePointerMove(x, y);
        ui.engine.Step();
        return trace;
    }
    UiWorld ui;
    Trace trace;
    GameObject* spotA;
    GameObject* colliderA;
    GameObject* spotB;
    bool pickable = true;
};

TEST_F(ColliderHoverTest, EnterAndExitAsThePointerCrossesObjects) {
    EXPECT_EQ(MoveTo(100, 600), (Trace{"A.enter@100,600"})) << "a hit on a child reaches the spot";
    EXPECT_EQ(MoveTo(120, 610), Trace{});
    EXPECT_EQ(MoveTo(300, 600), (Trace{"A.exit@300,600", "B.enter@300,600"}));
    EXPECT_EQ(MoveTo(300, 100), (Trace{"B.exit@300,100"}));
    EXPECT_EQ(input().colliderHover().hovered(), nullptr);
}

TEST_F(ColliderHoverTest, TheWorldMovingUnderAStillPointerCountsAndTheInterfaceCoversTheWorld) {
    MoveTo(100, 600);
    trace.clear();
    pickable = false;  // the card slid away
    ui.engine.Step();
    EXPECT_EQ(trace, (Trace{"A.exit@100,600"}));
    pickable = true;

    ui.Element("banner", BoxAt(0, 500, 540, 200));
    trace.clear();
    ui.engine.Step();
    EXPECT_EQ(trace, Trace{}) << "under an interface element nothing in the world is hovered";
    EXPECT_EQ(MoveTo(100, 900), (Trace{"A.enter@100,900"}));
}

TEST_F(ColliderHoverTest, AStillPointerSeesTheInterfaceMoveAndResizeOverTheWorld) {
    MoveTo(100, 600);
    GameObject& holder = ui.engine.world().CreateObject("holder", &ui.canvas.transform());
    holder.AddComponent<RectTransform>().Place(BoxAt(0, 0, 540, 960));
    GameObject& banner = ui.Element("banner", BoxAt(0, 0, 540, 200), &holder.transform());
    RectTransform& rect = UiWorld::RectOf(banner);
    // Each frame asks again at the same point: what the last frames found must not hide a change.
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, {}},
        {"moved over the pointer", [&] { rect.SetAnchoredPosition({0, 500}); }, {"A.exit@100,600"}},
        {"moved off again", [&] { rect.SetAnchoredPosition({0, 0}); }, {"A.enter@100,600"}},
        {"grown under the pointer", [&] { rect.SetSizeDelta({540, 700}); }, {"A.exit@100,600"}},
        {"shrunk back", [&] { rect.SetSizeDelta({540, 200}); }, {"A.enter@100,600"}},
        {"its parent moved", [&] { UiWorld::RectOf(holder).SetAnchoredPosition({0, 500}); }, {"A.exit@100,600"}},
        {"flattened", [&] { banner.transform().SetLocalScale({0, 1, 1}); }, {"A.enter@100,600"}},
        {"given its scale back", [&] { banner.transform().SetLocalScale({1, 1, 1}); }, {"A.exit@100,600"}},
        {"hidden", [&] { banner.SetActive(false); }, {"A.enter@100,600"}},
    };
    RunStill(ui.engine, trace, steps, "the banner ");
}

TEST_F(ColliderHoverTest, OneEventReachesTheInterfaceThenTheCollidersThenTheFinger) {
    GameObject& die = ui.Element("die", BoxAt(0, 0, 200, 200));
    die.AddComponent<Recorder>(trace, "die");
    input_test::RecordFingers(ui.engine, trace);

    // A drag from the dice bar released over spot B, all in one frame: the release at a new place
    // first moves the pointer there, so the spot is entered before the release is heard.
    input().QueuePointerDown(100, 100);
    input().QueuePointerUp(300, 600);
    ui.engine.Step();
    EXPECT_EQ(trace, (Trace{"die.down@100,100", "finger.down@100,100", "die.beginDrag@300,600", "die.drag@300,600",
                            "B.enter@300,600", "die.up@300,600", "finger.up@300,600"}));
}

TEST(ColliderHoverDefaultTest, TheDefaultPickerCastsFromTheMainCamera) {
    UiWorld ui;
    auto& cameraObject = ui.engine.world().CreateObject("camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    auto& card = ui.engine.world().CreateObject("card");
    auto& box = card.AddComponent<BoxCollider>();
    box.size = {2, 2, 0.1f};
    Trace trace;
    card.AddComponent<Recorder>(trace, "card");

    ui.engine.input().QueuePointerMove(270, 480);  // the middle of the screen looks at the origin
    ui.engine.Step();
    ui.engine.input().QueuePointerMove(10, 10);
    ui.engine.Step();
    EXPECT_EQ(trace, (Trace{"card.enter@270,480", "card.exit@10,10"}));

    // A still pointer casts again every frame: what the last casts found must not hide a change.
    ui.engine.input().QueuePointerMove(270, 480);
    ui.engine.Step();
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, {}},
        {"moved away", [&] { card.transform().SetPosition({5, 0, 0}); }, {"card.exit@270,480"}},
        {"moved back", [&] { card.transform().SetPosition({0, 0, 0}); }, {"card.enter@270,480"}},
        {"box moved off its centre", [&] { box.center = {5, 0, 0}; }, {"card.exit@270,480"}},
        {"box centred again", [&] { box.center = {0, 0, 0}; }, {"card.enter@270,480"}},
        {"box disabled", [&] { box.SetEnabled(false); }, {"card.exit@270,480"}},
        {"box enabled", [&] { box.SetEnabled(true); }, {"card.enter@270,480"}},
        {"camera moved", [&] { cameraObject.transform().SetPosition({5, 0, -10}); }, {"card.exit@270,480"}},
    };
    RunStill(ui.engine, trace, steps, "the card's ");
}

}  // namespace
