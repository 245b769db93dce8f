// The frame order and the object lifecycle, checked hook by hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

// Points at the trace vector of the running fixture. Trace dereferences it unchecked, so the hooks
// and routines here may only run while a LifecycleTest exists.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) { g_trace->push_back(s); }

class Probe : public Component {
public:
    explicit Probe(std::string name) : tag(std::move(name)) {}
    std::string tag;
    void OnCreate() override { Trace(tag + ".create"); }
    void OnEnable() override { Trace(tag + ".enable"); }
    void OnStart() override { Trace(tag + ".start"); }
    void OnUpdate() override { Trace(tag + ".update"); }
    void OnLateUpdate() override { Trace(tag + ".late"); }
    void OnDisable() override { Trace(tag + ".disable"); }
    void OnDestroy() override { Trace(tag + ".destroy"); }
};

// Each co_await hands control back to the engine, so the entry after it shows where in the frame
// the routine was resumed. An entry that never appears shows it was stopped at that wait.
Routine WaitThenTrace() {
    Trace("routine.begin");
    co_await NextFrame{};
    Trace("routine.nextframe");
    co_await WaitForEndOfFrame{};
    Trace("routine.endofframe");
}

// Members are destroyed in reverse order of declaration. The engine must stay declared last, so
// that it goes first, while the vector that g_trace points at still exists.
class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { g_trace = &trace; }
    ~LifecycleTest() override { g_trace = &teardown; }  // the engine's own teardown still traces
    std::vector<std::string> trace, teardown;
    Engine engine;
};

TEST_F(LifecycleTest, SceneBuildDefersCreationHooksThenRunsTheFrameInOrder) {
    engine.scenes().Register("S", [](Scene& scene) {
        auto& a = scene.CreateObject("a");
        a.AddComponent<Probe>("a");
        Trace("built.a");
        auto& b = scene.CreateObject("b");
        b.AddComponent<Probe>("b");
        Trace("built.b");
    });
    engine.scenes().LoadNow("S");
    // Hooks wait until the build callback has returned, hence both "built" entries come first.
    // Then create and enable run as a pair for one component before the next component gets its
    // own.
    EXPECT_EQ(trace, (std::vector<std::string>{"built.a", "built.b", "a.create", "a.enable", "b.create", "b.enable"}));
    trace.clear();

    GameObject* a = engine.world().Find("a");
    a->GetComponent<Probe>()->StartRoutine(WaitThenTrace());
    // A delay of zero does not fire on the spot: the call runs within the Step, after the resumed
    // routine and before the late updates.
    engine.tweens().DelayedCall(0.0f, [] { Trace("tween"); });
    engine.Step();
    // Started before frame 1, so "next frame" is frame 1 itself.
    EXPECT_EQ(trace, (std::vector<std::string>{"routine.begin", "a.start", "b.start", "a.update", "b.update",
                                               "routine.nextframe", "tween", "a.late", "b.late",
                                               "routine.endofframe"}));
    trace.clear();
    // Destroy only marks the object. The coming Step skips its update and late update, then runs
    // its disable and destroy hooks after b.late.
    Destroy(*a);
    engine.Step();
    // A marked object no longer updates; it goes at the end of the frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.update", "b.late", "a.disable", "a.destroy"}));
    EXPECT_EQ(engine.world().Find("a"), nullptr);
}

TEST_F(LifecycleTest, RefsDieAtTheEndOfTheFrameAndSceneLoadsKeepSurvivors) {
    engine.scenes().Register("S", [](Scene& scene) {
        scene.CreateObject("keeper").AddComponent<Probe>("k");
        auto& parent = scene.CreateObject("parent");
        scene.CreateObject("child", &parent.transform()).AddComponent<Probe>("c");
    });
    engine.scenes().LoadNow("S");
    GameObject* keeper = engine.world().Find("keeper");
    DontDestroyOnLoad(*keeper);
    Ref<Probe> child(engine.world().Find("child")->GetComponent<Probe>());
    Ref<GameObject> keeperRef(keeper);

    // Only the parent is marked here. The child's Ref must still die in the next Step, because
    // destruction takes in the whole hierarchy.
    Destroy(*engine.world().Find("parent"));
    EXPECT_TRUE(child.alive()) << "destruction waits for the end of the frame";
    engine.Step();
    EXPECT_FALSE(child.alive()) << "children go with their parent";

    engine.scenes().LoadScene("S");
    engine.Step();
    EXPECT_TRUE(keeperRef.alive());
    // The three are the surviving k, the new k and the new c. The first c went with its parent one
    // Step earlier, and the parent carries no Probe.
    EXPECT_EQ(engine.world().FindAll<Probe>().size(), 3u);  // the survivor plus the rebuilt pair
}

TEST_F(LifecycleTest, DeactivationStopsRoutinesAndReactivationEnablesAgain) {
    auto& object = engine.world().CreateObject("o");
    auto& probe = object.AddComponent<Probe>("p");
    probe.StartRoutine(WaitThenTrace());
    // Outside a scene build, create and enable run without waiting for a Step, so they are already
    // traced and dropped here.
    trace.clear();
    object.SetActive(false);
    engine.Step();
    object.SetActive(true);
    engine.Step();
    // The first Step adds nothing while the object is inactive, so start is held over to the
    // second. No "routine.nextframe" follows reactivation: the routine is gone, not paused.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.disable", "p.enable", "p.start", "p.update", "p.late"}));
    EXPECT_EQ(engine.routines().count(), 0u);
}

// Tears down and, on its OnDestroy, makes an object of its own and destroys it again.
class MakesOneOnDestroy : public Probe {
public:
    using Probe::Probe;
    // The base hook runs first so that b.destroy is traced ahead of late.create. Destroy then only
    // marks the newcomer, leaving its own hooks for later in the same DestroyAll.
    void OnDestroy() override {
        Probe::OnDestroy();
        auto& late = gameObject().world().CreateObject("late");
        late.AddComponent<Probe>("late");
        Destroy(late);
    }
};

TEST_F(LifecycleTest, DestroyingEverythingRunsEveryHookInCreationOrderAndWhatTheHooksDoom) {
    World& world = engine.world();
    auto& a = world.CreateObject("a");
    a.AddComponent<Probe>("a");
    world.CreateObject("b").AddComponent<MakesOneOnDestroy>("b");
    world.CreateObject("a.child", &a.transform()).AddComponent<Probe>("a.child");
    trace.clear();
    world.DestroyAll();
    // Every disable hook runs before the first destroy hook. Creation order decides, not
    // hierarchy: a.child was made after b, so it follows b even though its parent is a. The late
    // object is torn down once the original three are done.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.disable", "b.disable", "a.child.disable", "a.destroy", "b.destroy",
                                               "late.create", "late.enable", "a.child.destroy", "late.disable",
                                               "late.destroy"}));
    EXPECT_TRUE(world.objects().empty());
    EXPECT_EQ(world.Find("late"), nullptr);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        float f = a.Range(-1.0f, 1.0f);
        // The draw is discarded, but b must make it to stay level with a, or the integers compared
        // in the next pass would come from different points of the sequence.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range yields its lower bound";
}

}  // namespace
