// The single finger: down, an update every frame while held, up; and the pointer state the
// facade reports frame by frame.
#include <gtest/gtest.h>

#include "InputTestKit.h"
#include "engine/core/Engine.h"

using namespace engine;
using input_test::Trace;

namespace {

// The test framework builds a new fixture for each test, so every test starts with its own engine,
// no finger held and an empty trace.
class FingerEventsTest : public ::testing::Test {
protected:
    FingerEventsTest() { input_test::RecordFingers(engine, trace); }
    // Queued events take effect inside Step. Clearing first means the result holds this frame's
    // events alone, so an empty Trace says that the frame raised nothing.
    Trace Frame() {
        trace.clear();
        engine.Step();
        return trace;
    }
    InputState& input() { return engine.input(); }

    Engine engine;
    Trace trace;
};

TEST_F(FingerEventsTest, DownThenAnUpdateEveryFrameWhileHeldThenUp) {
    input().QueuePointerDown(10, 20);
    EXPECT_EQ(Frame(), (Trace{"finger.down@10,20", "finger.update@10,20"}));
    input().QueuePointerMove(30, 40);
    EXPECT_EQ(Frame(), (Trace{"finger.update@30,40"}));
    EXPECT_EQ(Frame(), (Trace{"finger.update@30,40"})) << "held without moving still updates";
    // The frame of the release raises an up without a further update, and the up carries the
    // release's own position, not the last move's 30,40.
    input().QueuePointerUp(50, 60);
    EXPECT_EQ(Frame(), (Trace{"finger.up@50,60"}));
    EXPECT_EQ(Frame(), Trace{});
}

TEST_F(FingerEventsTest, OneFingerOnly) {
    // A tap inside one frame has no update; a second press while held and a stray release are moves.
    input().QueuePointerDown(10, 10);
    input().QueuePointerUp(10, 10);
    input().QueuePointerUp(70, 70);
    EXPECT_EQ(Frame(), (Trace{"finger.down@10,10", "finger.up@10,10"}));
    input().QueuePointerDown(20, 20);
    // With the finger already held, this press raises no second down. It only shifts the position,
    // so the frame's update reads 90,90.
    input().QueuePointerDown(90, 90);
    EXPECT_EQ(Frame(), (Trace{"finger.down@20,20", "finger.update@90,90"}));

    Finger seen;
    input().fingers().onFingerUp.Subscribe([&](const Finger& f) { seen = f; });
    input().QueuePointerUp(95, 95);
    Frame();
    EXPECT_EQ(seen.index, 0);
    // The start stays at the first press, 20,20; the press at 90,90 did not restart the finger.
    EXPECT_EQ(seen.startScreenPosition, (Vector2{20, 20}));
    EXPECT_EQ(seen.screenPosition, (Vector2{95, 95}));
}

TEST_F(FingerEventsTest, ThePointerFacadeAndTheKeysFollowTheFrames) {
    input().QueuePointerDown(5, 6);
    input().QueueKeyPress("d");
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), (Vector2{5, 6}));
    EXPECT_TRUE(Input::GetKeyDown("d"));
    // Nothing is queued for this frame, so the two "down" answers lapse after one frame while the
    // held button stays true.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown("d"));
    input().QueuePointerUp(7, 8);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    input().hasKeyboard = false;
    input().QueueKeyPress("space");
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("space")) << "development keys need a keyboard";
}

}  // namespace
