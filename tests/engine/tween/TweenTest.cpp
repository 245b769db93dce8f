// Tweens, delayed calls and sequences, stepped frame by frame at the fixed 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"

using namespace engine;

namespace {

// The members are initialised in the order they are declared: tweens and object are taken from
// engine, which must stay first.
class TweenTest : public ::testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    Engine engine;
    Tweens& tweens = engine.tweens();
    GameObject& object = engine.world().CreateObject("o");
};

// The cases are worked by hand, such as out-quad at 0.25: 1 - 0.75 * 0.75 = 0.4375. The last two
// lie outside 0 to 1 and show that the time is clamped: -1 gives the start and 2 gives the end.
TEST(EaseTest, NamedEasesMatchTheirFormulaAndEndAtZeroAndOne) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},  {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::Linear, -1.0f, 0.0f},      {Ease::OutQuad, 2.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease);
    // Walks the enum by number from 0 to OutBack, so an ease placed after OutBack would not be
    // checked until this bound is moved.
    for (int e = 0; e <= static_cast<int>(Ease::OutBack); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
}

// The parent's offset and scale make world and local positions differ, so a move that mixes them
// up misses its end. Reaching the world end takes a local position of about (0.4, 2, -0.4), and
// converting there and back can round, which the exact comparison would reveal.
TEST_F(TweenTest, MovesAndScalesLandExactlyOnTheirEndAndCompleteOnce) {
    auto& parent = engine.world().CreateObject("parent");
    parent.transform().SetLocalPosition({0.3f, -1.7f, 0.1f});
    parent.transform().SetLocalScale({2, 2, 2});
    object.transform().SetParent(&parent.transform(), false);
    object.transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    const Vector3 world{1.1f, 2.3f, -0.7f}, local{-3.3f, 0.7f, 9.1f}, scale{1.6f, 1.6f, 1.6f};

    struct Case {
        const char* name;
        std::function<Tween&()> start;
        std::function<Vector3()> read;
        Vector3 end;
    };
    Transform& tr = object.transform();
    // The starting lambdas name their return type because a deduced one would drop the reference,
    // and OnComplete has to reach the tween that the runner owns.
    const Case cases[] = {
        {"world move", [&]() -> Tween& { return tweens.Move(tr, world, 0.5f); }, [&] { return tr.position(); }, world},
        {"local move", [&]() -> Tween& { return tweens.MoveLocal(tr, local, 0.5f); }, [&] { return tr.localPosition(); },
         local},
        {"scale", [&]() -> Tween& { return tweens.Scale(tr, scale, 0.5f); }, [&] { return tr.localScale(); }, scale},
    };
    for (const Case& c : cases) {
        int completions = 0;
        // Read before the tween starts, since each case begins wherever the one before left the
        // object.
        Vector3 from = c.read();
        c.start().OnComplete([&] { ++completions; });
        Steps(15);  // half the time: the default out-quad ease has covered three quarters
        Vector3 half = c.read(), expectedHalf = Vector3::Lerp(from, c.end, 0.75f);
        EXPECT_NEAR(half.x, expectedHalf.x, 1e-3f) << c.name;
        EXPECT_NEAR(half.z, expectedHalf.z, 1e-3f) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        Steps(15);
        EXPECT_EQ(c.read(), c.end) << c.name;  // exactly, not nearly
        EXPECT_EQ(completions, 1) << c.name;
        // Steps past the end to catch a second completion, and to see that the runner has let go
        // of the finished tween.
        Steps(10);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(tweens.count(), 0u) << c.name;
    }
}

TEST_F(TweenTest, AnAuthoredEaseCurveShapesTheTweenUntilANamedEaseReplacesIt) {
    float value = 0;
    // The tween takes its start from the getter, which is why value is put back to 0 before the
    // second use.
    auto start = [&]() -> Tween& { return tweens.FloatTo(object, [&] { return value; }, [&](float v) { value = v; }, 8, 1); };
    start().SetEase([](float t) { return t * t * t; });
    Steps(30);
    EXPECT_NEAR(value, 1.0f, 1e-3f);  // 8 * 0.5^3
    Steps(30);
    EXPECT_EQ(value, 8.0f);
    value = 0;
    // The ease set last wins: linear gives 4 at half time, where the cubic curve would give 1
    // again.
    start().SetEase([](float t) { return t * t * t; }).SetEase(Ease::Linear);
    Steps(30);
    EXPECT_NEAR(value, 4.0f, 1e-3f);
}

// After 30 frames the three targets are in different states: object is halfway, other is still
// waiting out its delay, and nested is being scaled from inside a sequence. Kill returns how many
// tweens it ended. Without completion it leaves the target where it is and runs no callback, so
// "o" is missing from the list.
TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEndAndFindsTweensInsideSequences) {
    auto& other = engine.world().CreateObject("other");
    auto& nested = engine.world().CreateObject("nested");
    std::vector<std::string> done;
    tweens.Move(object.transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done.push_back("o"); });
    tweens.Move(other.transform(), {10, 0, 0}, 1.0f).SetDelay(5).OnComplete([&] { done.push_back("other"); });
    Sequence& seq = tweens.CreateSequence();
    seq.Append(tweens.Scale(nested.transform(), {3, 3, 3}, 1.0f).OnComplete([&] { done.push_back("nested"); }));
    seq.AppendInterval(5).OnComplete([&] { done.push_back("sequence"); });
    Steps(30);

    EXPECT_EQ(tweens.Kill(object, false), 1);
    EXPECT_NEAR(object.transform().position().x, 5.0f, 1e-3f);
    // Killed with completion while still in its delay: it reads its start and lands on its end.
    EXPECT_EQ(tweens.Kill(other, true), 1);
    EXPECT_EQ(other.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(tweens.Kill(nested, true), 1);
    EXPECT_EQ(nested.transform().localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(done, (std::vector<std::string>{"other", "nested"}));
    Steps(30);
    EXPECT_NEAR(object.transform().position().x, 5.0f, 1e-3f) << "a killed tween moves no further";
    EXPECT_EQ(tweens.Kill(object, true), 0);
    // The sequence lasts six seconds, one for the scale and five for the interval, and only one
    // has passed, so its own callback must not have come yet.
    EXPECT_EQ(done.size(), 2u) << "the sequence goes on after its child was killed";
}

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsObject) {
    int completions = 0;
    tweens.Move(object.transform(), {1, 1, 1}, 0.5f).OnComplete([&] { ++completions; });
    Steps(5);
    // Destroyed after 5 of the tween's 30 frames. The 60 that follow go well past its end, so a
    // tween that had lived on would have completed.
    Destroy(object);
    Steps(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

// Half a second is 30 frames: the unscaled call waits through 29 and runs on the next. The scaled
// one makes no progress in the 150 frames at scale 0, stays pending, and needs its full 30 once
// time runs again.
TEST_F(TweenTest, DelayedCallsIgnoringTheTimeScaleRunWhenTimeStands) {
    Time::SetTimeScale(0);
    int unscaled = 0, scaled = 0;
    tweens.DelayedCall(0.5f, [&] { ++unscaled; }, true);
    tweens.DelayedCall(0.5f, [&] { ++scaled; });
    Steps(29);
    EXPECT_EQ(unscaled, 0);
    Steps(1);
    EXPECT_EQ(unscaled, 1);
    Steps(120);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0) << "game time does not pass at a time scale of 0";
    Time::SetTimeScale(1);
    Steps(30);
    EXPECT_EQ(scaled, 1);
}

// Walks `path` over one second with a linear ease and returns every frame's position.
std::vector<Vector3> Walk(Engine& engine, GameObject& object, Path path) {
    engine.tweens().MovePath(object.transform(), std::move(path), 1.0f).SetEase(Ease::Linear);
    std::vector<Vector3> positions;
    // Each position is read after a step, so the first is already one frame along the path and the
    // last is its end.
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        positions.push_back(object.transform().position());
    }
    return positions;
}

// The largest departure of a frame's distance from the average frame distance, as a share of it.
float SpeedSpread(const std::vector<Vector3>& positions) {
    // Sixty positions give 59 distances. The walk must have moved, because their mean is the
    // divisor below.
    std::vector<float> steps;
    for (size_t i = 1; i < positions.size(); ++i) steps.push_back(Vector3::Distance(positions[i - 1], positions[i]));
    float mean = 0;
    for (float s : steps) mean += s;
    mean /= static_cast<float>(steps.size());
    float worst = 0;
    for (float s : steps) worst = std::max(worst, std::abs(s - mean) / mean);
    return worst;
}

TEST_F(TweenTest, PathsRunAtEvenSpeedAlongTheirLengthAndEndExactly) {
    // The cannon ball's arch: two Bezier segments whose outer control points sit on the ends, so the
    // curve's own parameter runs very unevenly; and a Catmull-Rom spline through a shifted midpoint.
    const Vector3 s{0, 0, 0}, t{0, 10, 0}, apex{0, 5, -1.4f}, d{0, 1, 0};
    Path bezier = Path::CubicBezier({{s, s, apex - d * 10, apex}, {apex, apex + d * 10, t, t}});
    Path catmull = Path::CatmullRom({s, Vector3{3, 5, 0}, t});
    // The control points crowd the ends, so by the curve's own parameter the speed is 3 * 0.1 =
    // 0.3 at either end and 14.85 in the middle. Only a walk measured by length stays within the
    // 1% allowed below.
    Path straight = Path::CubicBezier({{s, Vector3{0, 0.1f, 0}, Vector3{0, 9.9f, 0}, t}});
    // Each piece of the measure gets its share of the time by its straight length, so where the arch
    // turns sharply (its arc much longer than the straight cut) the speed strays by a few percent;
    // on a straight line it does not stray at all, however unevenly the curve's parameter runs.
    struct Case {
        const char* name;
        Path path;
        float spread;
    };
    for (const Case& c : {Case{"bezier arch", bezier, 0.08f}, Case{"catmull-rom", catmull, 0.02f},
                          Case{"uneven straight", straight, 0.01f}}) {
        // Starts away from every path, so the object has to be set onto the path rather than moved
        // along it from where it stood.
        object.transform().SetPosition({7, 7, 7});
        std::vector<Vector3> walk = Walk(engine, object, c.path);
        EXPECT_EQ(walk.back(), c.path.end()) << c.name;
        // One frame covers about a sixtieth of the length, and the bound allows twice that.
        EXPECT_LT(Vector3::Distance(walk.front(), c.path.start()), c.path.length() / 30) << c.name;
        EXPECT_LT(SpeedSpread(walk), c.spread) << c.name;
    }
    EXPECT_NEAR(straight.length(), 10.0f, 1e-4f);
    // The two segments mirror each other and are equally long, so half the length is the point
    // where they meet.
    EXPECT_NEAR(bezier.PointAt(0.5f).y, 5.0f, 1e-4f);  // symmetric about its apex, which it passes through
}

// A path whose points all coincide has length 0 and still has to answer PointAt with that point,
// not with the result of a division by zero. A path of no points has no place to offer, so a tween
// along it must not move the object, to the origin or elsewhere.
TEST_F(TweenTest, DegeneratePathsStayPutOrLeaveTheObjectAlone) {
    const Vector3 p{1, 2, 3};
    Path still = Path::CubicBezier({{p, p, p, p}, {p, p, p, p}});
    EXPECT_EQ(still.length(), 0.0f);
    EXPECT_EQ(still.PointAt(0.3f), p);
    object.transform().SetPosition({5, 5, 5});
    tweens.MovePath(object.transform(), Path::CatmullRom({}), 0.2f);
    Steps(20);
    EXPECT_EQ(object.transform().position(), (Vector3{5, 5, 5}));
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTimelineOrder) {
    std::vector<std::pair<std::string, std::int64_t>> log;  // what happened, on which frame
    // The frame is read when the callback runs, not when it is made. The name is captured by value
    // because the parameter is gone by then.
    auto note = [&](std::string what) { return [&log, what, this] { log.emplace_back(what, engine.clock().frameCount()); }; };
    int updates = 0;
    // Append and AppendInterval lengthen the timeline: the move ends at 0.5 s and the interval at
    // 0.75 s. The inserted parts lie at their own times inside it and add nothing. The delayed
    // call starts at 0.2 s and waits 0.1 s, so it runs at 0.3 s, which is frame 18.
    Sequence& seq = tweens.CreateSequence();
    seq.Append(tweens.Move(object.transform(), {1, 0, 0}, 0.5f).OnComplete(note("move")))
        .AppendCallback(note("after move"))
        .AppendInterval(0.25f)
        .InsertCallback(0.1f, note("at 0.1"))
        .Insert(0.2f, tweens.DelayedCall(0.1f, note("delayed at 0.3")))
        .AppendCallback(note("end"));
    seq.OnUpdate([&] { ++updates; }).OnComplete(note("sequence"));
    EXPECT_FLOAT_EQ(seq.duration(), 0.75f);
    Steps(60);
    // On a shared frame the order still counts: the move completes before the callback appended
    // after it, and the sequence completes after its last part.
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"at 0.1", 6}, {"delayed at 0.3", 18}, {"move", 30}, {"after move", 30}, {"end", 45}, {"sequence", 45}};
    EXPECT_EQ(log, expected);
    // One update for each frame up to and including the completing one, and none in the 15 frames
    // after.
    EXPECT_EQ(updates, 45);
    EXPECT_EQ(object.transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, KillingASequenceWithCompletionCompletesItsPendingPartsInOrder) {
    std::vector<std::string> log;
    Sequence& seq = tweens.CreateSequence();
    seq.AppendCallback([&] { log.push_back("first"); })
        .Append(tweens.Scale(object.transform(), {2, 2, 2}, 1.0f).OnComplete([&] { log.push_back("scale"); }))
        .AppendCallback([&] { log.push_back("last"); });
    // The link lets Kill find the sequence itself through the object, and not only the scale
    // inside it.
    seq.SetLink(object).OnComplete([&] { log.push_back("sequence"); });
    Steps(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The scale is only a sixth done. It jumps to its end and reports, then the remaining callback
    // and the sequence's own follow. "first" has already run and is not repeated.
    tweens.Kill(object, true);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "scale", "last", "sequence"}));
    EXPECT_EQ(object.transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, ASequenceRefusesPartsOnceItRunsAndTweensItCannotOwn) {
    Sequence& seq = tweens.CreateSequence();
    Tween& running = tweens.Move(object.transform(), {1, 0, 0}, 1.0f);
    seq.AppendInterval(1);
    Steps(2);
    // Cleared so that the count below holds just the three refusals: the late interval, the
    // running tween and the sequence appended to itself.
    engine.log().Clear();
    seq.AppendInterval(5);
    EXPECT_FLOAT_EQ(seq.duration(), 1.0f);
    Sequence& fresh = tweens.CreateSequence();
    fresh.Append(running);  // already started: the runner keeps it
    fresh.Append(fresh);
    ASSERT_EQ(engine.log().lines().size(), 3u);
    EXPECT_EQ(engine.log().lines()[0].level, LogLevel::Error);
    // With the two steps above this makes 60 frames, the full second of the move.
    Steps(58);
    EXPECT_EQ(object.transform().position(), (Vector3{1, 0, 0})) << "the refused tween still ran to its end";
}

}  // namespace
