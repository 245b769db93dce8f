// The clock's two controls: a time scale of 0 stops whatever runs on game time while unscaled
// time goes on, and the battle speed runs more ordinary frames per shown frame. A clock and a
// generator carried into another engine go on exactly where they were.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using namespace engine;

// Steps whole engines frame by frame and checks how much game time passes and what that time
// releases. Waits, delayed calls and moves run first at time scale 0 and then at 1; clock frames
// are counted against shown frames at several speeds; saved clock and generator state is put into
// a second engine, which must then keep pace with the first. Waiter is an empty component that
// gives the routines an owner to be started on, and Mark sets a flag once its wait is over.
class Waiter : public Component {};

// The wait is taken by value so the suspended routine holds its own copy. The flag is a reference,
// so the caller's variable must live until the routine has finished.
Routine Mark(WaitAwaiter wait, bool& done) {
    co_await wait;
    done = true;
}

TEST(TimeScaleTest, AStoppedClockHoldsWhatRunsOnGameTimeAndNotWhatRunsOnUnscaledTime) {
    Engine engine;
    engine.scenes().Register("S", [](Scene& scene) { scene.CreateObject("waiter").AddComponent<Waiter>(); });
    engine.scenes().LoadNow("S");
    GameObject& object = *engine.world().Find("waiter");
    auto& waiter = *object.GetComponent<Waiter>();
    const struct {
        const char* what;
        bool unscaled;
    } behaviours[] = {{"a routine waiting game seconds", false}, {"a routine waiting real seconds", true},
                      {"a delayed call", false},                 {"a delayed call ignoring the time scale", true},
                      {"a move", false},                         {"a move ignoring the time scale", true}};
    // Indexed like behaviours: done[i] is set by the behaviour described in entry i, so the six
    // starts below must keep that order.
    bool done[6] = {};
    waiter.StartRoutine(Mark(WaitForSeconds(0.5f), done[0]));
    waiter.StartRoutine(Mark(WaitForSecondsRealtime(0.5f), done[1]));
    engine.tweens().DelayedCall(0.5f, [&] { done[2] = true; });
    engine.tweens().DelayedCall(0.5f, [&] { done[3] = true; }, true);
    GameObject& a = engine.world().CreateObject("a");
    GameObject& b = engine.world().CreateObject("b");
    engine.tweens().Move(a.transform(), {1, 0, 0}, 0.5f).OnComplete([&] { done[4] = true; });
    engine.tweens().Move(b.transform(), {1, 0, 0}, 0.5f).SetIgnoreTimeScale().OnComplete([&] { done[5] = true; });

    engine.clock().timeScale = 0.0f;
    // Both frame counts rest on the fixed step: 60 unscaled steps must cover the half second here,
    // and 31 scaled ones must cover it below.
    for (int i = 0; i < 60; ++i) engine.Step();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(done[i], behaviours[i].unscaled) << behaviours[i].what;
    EXPECT_EQ(a.transform().position().x, 0.0f) << "a move on game time has not begun";
    EXPECT_EQ(engine.clock().time(), 0.0);

    engine.clock().timeScale = 1.0f;
    for (int i = 0; i < 31; ++i) engine.Step();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(done[i]) << behaviours[i].what << " after the time runs again";
}

TEST(TimeScaleTest, TheBattleSpeedStepsMoreOrdinaryFramesPerShownFrame) {
    // Speed 2 gives two frames while the clock runs but one at time scale 0, and speed 0 still
    // gives one, so a shown frame never goes by without a step.
    const struct {
        int speed;
        float timeScale;
        int frames;
    } cases[] = {{1, 1.0f, 1}, {2, 1.0f, 2}, {2, 0.0f, 1}, {0, 1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", time scale " << c.timeScale);
        Engine engine;
        int shown = 0;
        engine.renderHook = [&] { ++shown; };
        engine.clock().speed = c.speed;
        engine.clock().timeScale = c.timeScale;
        engine.StepShownFrame();
        EXPECT_EQ(engine.clock().frameCount(), c.frames);
        EXPECT_EQ(shown, 1) << "one picture per shown frame";
        EXPECT_FLOAT_EQ(static_cast<float>(engine.clock().time()), Clock::kFixedStep * c.timeScale * c.frames)
            << "each frame is an ordinary frame of game time";
    }
}

TEST(TimeScaleTest, AClockAndAGeneratorCarriedIntoAnotherEngineGoOnAlike) {
    EngineConfig firstConfig;
    firstConfig.seed = 7;
    Engine first(std::move(firstConfig));
    for (int i = 0; i < 100; ++i) first.Step();
    // Moves the generator off its starting point, so the saved text has to carry a position as
    // well as a seed. The second engine is seeded with 99, so matching draws can come only from
    // the restored state.
    first.random().Next();
    const Clock::State clock = first.clock().Save();
    const std::string random = first.random().SaveState();

    EngineConfig secondConfig;
    secondConfig.seed = 99;
    Engine second(std::move(secondConfig));
    second.clock().Restore(clock, true);
    ASSERT_TRUE(second.random().RestoreState(random));
    for (int i = 0; i < 10; ++i) {
        first.Step();
        second.Step();
        EXPECT_EQ(second.random().Next(), first.random().Next());
    }
    EXPECT_EQ(second.clock().time(), first.clock().time());
    EXPECT_EQ(second.clock().frameCount(), first.clock().frameCount());

    // The fourth entry is a good state with something after it: text left over must be refused,
    // just like text that is missing.
    const std::string damagedStates[] = {"", "1 2 3", "x", random + " 5", "seed 7 drawn", "seed 7 taken 3"};
    for (const std::string& damaged : damagedStates)
        EXPECT_FALSE(RandomGenerator().RestoreState(damaged)) << damaged;
}

TEST(TimeScaleTest, AGeneratorStateIsTheSameTextInEveryBuildAndTheLibrarysOwnTextStillReads) {
    RandomGenerator drawn(7);
    for (int i = 0; i < 700; ++i) drawn.Next();  // past a whole block of the generator
    EXPECT_EQ(drawn.SaveState(), "seed 7 drawn 700");

    // The standard generator writes its internal words and no seed, so the state restored from it
    // cannot be described as a seed and a count alone. Saving it and reading it back into a third
    // generator checks that such a state survives the round trip as well.
    std::mt19937 library(7);
    library.discard(700);
    std::ostringstream text;
    text << library;
    RandomGenerator restored(1);
    ASSERT_TRUE(restored.RestoreState(text.str()));
    RandomGenerator again(1);
    ASSERT_TRUE(again.RestoreState(restored.SaveState()));
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t expected = drawn.Next();
        EXPECT_EQ(restored.Next(), expected);
        EXPECT_EQ(again.Next(), expected);
    }
}

}  // namespace
