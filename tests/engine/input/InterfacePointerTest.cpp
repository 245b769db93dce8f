// Press, drag, release and click on interface elements, from pointer events queued between frames.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../ui/UiTestKit.h"
#include "InputTestKit.h"
#include "engine/core/Template.h"
#include "engine/ui/Ui.h"

using namespace engine;
using input_test::Recorder;
using input_test::Trace;
using ui_test::BoxAt;
using ui_test::UiWorld;

namespace {

// Unlike a trace cleared per frame, this one grows over the whole test, so expectations list
// everything heard since the start.
class InterfacePointerTest : public ::testing::Test {
protected:
    InputState& input() { return ui.engine.input(); }
    void Frame() { ui.engine.Step(); }

    UiWorld ui;
    Trace trace;
};

TEST_F(InterfacePointerTest, APressThenReleaseOnAButtonClicksOnce) {
    GameObject& play = ui.Element("play", BoxAt(100, 100, 200, 80));
    auto& button = play.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // The press and the release are stepped in separate frames here, which shows that the press is
    // remembered from one frame to the next.
    input().QueuePointerDown(150, 120);
    Frame();
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    input().QueuePointerMove(155, 125);  // a wobble under the drag threshold
    input().QueuePointerUp(155, 125);
    Frame();
    EXPECT_EQ(clicks, 1);
    // An extra frame with nothing queued shows that the click is not delivered again.
    Frame();
    EXPECT_EQ(clicks, 1);

    // A tap within one frame clicks too.
    input().QueuePointerDown(150, 120);
    input().QueuePointerUp(150, 120);
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfacePointerTest, NoClickWhenThePressAndReleaseFallApartOrTheButtonCannotBeUsed) {
    GameObject& play = ui.Element("play", BoxAt(100, 100, 200, 80));
    auto& button = play.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Both events are queued before one Step, so each call is a complete press and release within
    // a single frame.
    auto tap = [&](Vector2 down, Vector2 up) {
        input().QueuePointerDown(down.x, down.y);
        input().QueuePointerUp(up.x, up.y);
        Frame();
    };

    tap({150, 120}, {150, 400});  // released off the button
    tap({150, 400}, {150, 120});  // pressed off the button
    button.interactable = false;
    tap({150, 120}, {150, 120});
    // The button is made usable again first, so that the group alone can be what blocks the next
    // tap.
    button.interactable = true;
    auto& group = play.AddComponent<CanvasGroup>();
    group.interactable = false;
    tap({150, 120}, {150, 120});
    EXPECT_EQ(clicks, 0);

    // The same tap now counts, which shows that the four before it were refused for their own
    // reasons and not because the setup could never click.
    group.interactable = true;
    tap({150, 120}, {150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfacePointerTest, APressDragReleaseDeliversDownBeginDragDragUpInOrder) {
    GameObject& die = ui.Element("die", BoxAt(100, 0, 100, 100));
    die.AddComponent<Recorder>(trace, "die");
    // The pressed spot is the die's picture, a child without handlers: events go up to the die.
    ui.Element("picture", BoxAt(10, 10, 80, 80), &die.transform());
    // Checks the premise: the picture, not the die, is what gets hit. Otherwise the trace below
    // could match without any event having gone up to a parent.
    ASSERT_EQ(UiEventSystem::Raycast(ui.engine.world(), {150, 50})->name(), "picture");

    input().QueuePointerDown(150, 50);
    Frame();
    input().QueuePointerMove(155, 55);  // under the threshold: not yet a drag
    Frame();
    // Now 20 units from the press at 150,50, against about 7 for the move before. The drag begins,
    // and its first drag event comes in the same frame at the same position.
    input().QueuePointerMove(170, 50);
    Frame();
    // The move and the release share a frame, and the drag at 200,300 is still delivered ahead of
    // the up.
    input().QueuePointerMove(200, 300);
    input().QueuePointerUp(200, 300);
    Frame();
    EXPECT_EQ(trace, (Trace{"die.down@150,50", "die.beginDrag@170,50", "die.drag@170,50", "die.drag@200,300",
                            "die.up@200,300"}))
        << "the release goes to the pressed element, off it, and a drag is never a click";
}

TEST_F(InterfacePointerTest, OnlyAnElementThatHandlesDraggingStartsADrag) {
    GameObject& panel = ui.Element("panel", BoxAt(0, 0, 300, 300));
    auto& button = panel.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    input().QueuePointerDown(50, 50);
    // A move of 200 units each way is far beyond the distance that started a drag on the die, so
    // distance is not what prevents one here.
    input().QueuePointerMove(250, 250);
    input().QueuePointerUp(250, 250);
    Frame();
    EXPECT_FALSE(input().interfacePointer().dragging());
    EXPECT_EQ(clicks, 1) << "no drag began, and the release is still on the button";
}

TEST_F(InterfacePointerTest, AnElementDestroyedDuringAPressHearsNothingMore) {
    GameObject& die = ui.Element("die", BoxAt(0, 0, 100, 100));
    die.AddComponent<Recorder>(trace, "die");
    input().QueuePointerDown(50, 50);
    Frame();
    Destroy(die);
    // A frame passes between the destruction and the next pointer events, so the move and release
    // arrive with the pressed element already gone.
    Frame();
    input().QueuePointerMove(90, 90);
    input().QueuePointerUp(90, 90);
    Frame();
    EXPECT_EQ(trace, (Trace{"die.down@50,50"}));
    EXPECT_EQ(input().interfacePointer().pressed(), nullptr);
}

// Throws on every press. It is added to the die ahead of the Recorder, so the Recorder's entry
// proves that dispatch continued to the next handler on the same object.
class Thrower : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("die handler failed"); }
};

TEST_F(InterfacePointerTest, AHandlerThatThrowsIsLoggedAndTheDispatchGoesOn) {
    GameObject& die = ui.Element("die", BoxAt(0, 0, 100, 100));
    die.AddComponent<Thrower>();
    die.AddComponent<Recorder>(trace, "die");
    // Subscribed before RecordFingers, so the recording handler comes after the one that throws.
    input().fingers().onFingerDown.Subscribe([](const Finger&) { throw std::runtime_error("finger handler failed"); });
    input_test::RecordFingers(ui.engine, trace);
    input().QueuePointerDown(50, 50);
    Frame();
    // The element hears the press before the finger handlers do, and the frame still reaches its
    // finger update after both exceptions.
    EXPECT_EQ(trace, (Trace{"die.down@50,50", "finger.down@50,50", "finger.update@50,50"}));
    std::vector<std::string> errors;
    for (const LogLine& line : ui.engine.log().lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    // The exact comparison requires one error line for each exception, holding just its message,
    // in the order in which the handlers threw.
    EXPECT_EQ(errors, (std::vector<std::string>{"die handler failed", "finger handler failed"}));
}

}  // namespace
