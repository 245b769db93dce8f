// The animator's frame: transitions on each kind of parameter, trigger consumption, transitions from
// any state, speed and normalized time, behaviour callbacks, animation events, Play, rewinding.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;
using Kind = AnimatorParameterKind;

AnimatorParameterDef Param(std::string name, Kind kind) { return {std::move(name), kind, false, 0, 0}; }
AnimatorConditionDef When(std::string parameter, Mode mode, float threshold = 0) {
    return {std::move(parameter), mode, threshold};
}
AnimatorTransitionDef To(std::string to, std::vector<AnimatorConditionDef> conditions,
                         std::optional<float> exitTime = std::nullopt) {
    return {std::move(to), std::move(conditions), exitTime};
}
AnimatorStateDef State(std::string name, float length = 1, bool loop = false,
                       std::vector<AnimatorTransitionDef> transitions = {}) {
    AnimatorStateDef s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.transitions = std::move(transitions);
    return s;
}

// Writes "<tag>.<callback>@<normalized time>" for each callback it gets.
class TraceBehaviour : public StateMachineBehaviour {
public:
    TraceBehaviour(std::vector<std::string>& trace, std::string tag) : _trace(trace), _tag(std::move(tag)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Write("enter", s); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override { Write("update", s); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Write("exit", s); }

private:
    void Write(const char* what, const AnimatorStateInfo& s) {
        _trace.push_back(fmt::format("{}.{}@{}", _tag, what, s.normalizedTime));
    }
    std::vector<std::string>& _trace;
    std::string _tag;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { engine.log().echoErrors = false; }

    Animator& Make(AnimatorControllerDef def) {
        if (def.name.empty()) def.name = "test";
        return engine.world().CreateObject("animated").AddComponent<Animator>(AnimatorController::Build(std::move(def)));
    }
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(seconds);
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (auto& line : engine.log().lines())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }
    size_t ErrorCount() { return Errors().size(); }

    Engine engine;
};

struct KindCase {
    const char* label;
    Kind kind;
    Mode mode;
    float threshold;
    std::function<void(Animator&)> keepOff;  // a value that must not fire the transition
    std::function<void(Animator&)> turnOn;
};

TEST_F(AnimatorTest, TransitionsFireOnEachKindOfParameter) {
    const std::vector<KindCase> cases = {
        {"bool true", Kind::Bool, Mode::If, 0, [](Animator& a) { a.SetBool("p", false); },
         [](Animator& a) { a.SetBool("p", true); }},
        {"bool false", Kind::Bool, Mode::IfNot, 0, [](Animator& a) { a.SetBool("p", true); },
         [](Animator& a) { a.SetBool("p", false); }},
        {"trigger", Kind::Trigger, Mode::If, 0, [](Animator& a) { a.ResetTrigger("p"); },
         [](Animator& a) { a.SetTrigger("p"); }},
        {"float greater is strict", Kind::Float, Mode::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); },
         [](Animator& a) { a.SetFloat("p", 0.51f); }},
        {"float less is strict", Kind::Float, Mode::Less, -1, [](Animator& a) { a.SetFloat("p", -1); },
         [](Animator& a) { a.SetFloat("p", -1.5f); }},
        {"int greater", Kind::Int, Mode::Greater, 2, [](Animator& a) { a.SetInteger("p", 2); },
         [](Animator& a) { a.SetInteger("p", 3); }},
        {"int less", Kind::Int, Mode::Less, 2, [](Animator& a) { a.SetInteger("p", 2); },
         [](Animator& a) { a.SetInteger("p", 1); }},
        {"int equals", Kind::Int, Mode::Equals, 4, [](Animator& a) { a.SetInteger("p", 5); },
         [](Animator& a) { a.SetInteger("p", 4); }},
        {"int not equal", Kind::Int, Mode::NotEqual, 0, [](Animator& a) { a.SetInteger("p", 0); },
         [](Animator& a) { a.SetInteger("p", -7); }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.label);
        AnimatorControllerDef def;
        def.parameters = {Param("p", c.kind)};
        def.states = {State("a", 1, true, {To("b", {When("p", c.mode, c.threshold)})}), State("b", 1, true)};
        Animator& animator = Make(def);
        c.keepOff(animator);
        Step(0.25f, 3);
        EXPECT_EQ(animator.currentStateName(), "a");
        c.turnOn(animator);
        Step(0.25f);
        EXPECT_EQ(animator.currentStateName(), "b");
    }
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnlyByTheTransitionThatTestsIt) {
    AnimatorControllerDef def;
    def.parameters = {Param("go", Kind::Trigger), Param("next", Kind::Trigger)};
    def.states = {State("a", 1, true, {To("b", {When("go", Mode::If)})}),
                  State("b", 1, true, {To("a", {When("go", Mode::If)}), To("c", {When("next", Mode::If)})}),
                  State("c", 1, true)};
    Animator& animator = Make(def);
    animator.SetTrigger("go");
    animator.SetTrigger("next");
    Step(0.25f);
    // a -> b used "go"; had it stayed armed, b -> a would fire next.
    EXPECT_EQ(animator.currentStateName(), "b");
    EXPECT_FALSE(animator.GetBool("go"));
    EXPECT_TRUE(animator.GetBool("next"));  // untouched: the fired transition does not test it
    Step(0.25f);
    EXPECT_EQ(animator.currentStateName(), "c");
    EXPECT_FALSE(animator.GetBool("next"));

    // A trigger cleared before any transition sees it does nothing; SetBool arms one too.
    Animator& other = Make(def);
    other.SetTrigger("go");
    other.ResetTrigger("go");
    Step(0.25f);
    EXPECT_EQ(other.currentStateName(), "a");
    other.SetBool("go", true);
    Step(0.25f);
    EXPECT_EQ(other.currentStateName(), "b");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndNeverReenterTheirTarget) {
    AnimatorControllerDef def;
    def.parameters = {Param("walk", Kind::Bool), Param("dead", Kind::Bool)};
    def.states = {State("idle", 1, true, {To("walk", {When("walk", Mode::If)})}), State("walk", 1, true),
                  State("death", 1)};
    def.anyStateTransitions = {To("death", {When("dead", Mode::If)})};
    Animator& animator = Make(def);
    std::vector<std::string> trace;
    animator.AddBehaviour<TraceBehaviour>("death", trace, "death");
    Step(0.25f);
    animator.SetBool("walk", true);
    animator.SetBool("dead", true);
    Step(0.25f);
    EXPECT_EQ(animator.currentStateName(), "death");  // not walk, though both hold
    Step(0.25f, 8);
    // The bool stays true, yet death is entered once and plays on past its end.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "death.enter@0"), 1);
    EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 2.25f);
    // From a state the same bool reaches it again from wherever the animator is.
    animator.Play("walk");
    Step(0.25f);
    EXPECT_EQ(animator.currentStateName(), "death");
}

TEST_F(AnimatorTest, SpeedParameterAndAnimatorSpeedScaleTheNormalizedTime) {
    AnimatorControllerDef def;
    def.parameters = {Param("mult", Kind::Float)};
    def.parameters[0].defaultFloat = 1;
    def.states = {State("attack", 2)};
    def.states[0].speedParameter = "mult";
    def.states[0].speed = 0.5f;
    Animator& animator = Make(def);
    animator.SetFloat("mult", 4);
    Step(0.25f);  // 0.25 s x (0.5 x 4) / 2 s
    AnimatorStateInfo info = animator.currentStateInfo();
    EXPECT_EQ(info.name, "attack");
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_FLOAT_EQ(info.speed, 2);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    animator.speed = 0.5f;
    Step(0.5f);
    EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator.currentStateInfo().speed, 1);

    // A speed that cannot play (1 / 0 from game data, or negative) holds the state, logged once.
    animator.SetFloat("mult", std::numeric_limits<float>::infinity());
    Step(0.25f, 2);
    animator.SetFloat("mult", -3);
    Step(0.25f);
    EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 0.5f);
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(AnimatorTest, BehavioursGetEnterThenUpdatesThenExitInFrameOrder) {
    AnimatorControllerDef def;
    def.parameters = {Param("go", Kind::Trigger)};
    def.states = {State("a", 1, true, {To("b", {When("go", Mode::If)})}), State("b", 1, true)};
    Animator& animator = Make(def);
    std::vector<std::string> trace;
    animator.AddBehaviour<TraceBehaviour>("a", trace, "a");
    animator.AddBehaviour<TraceBehaviour>("b", trace, "b");
    animator.AddBehaviour<TraceBehaviour>("a", trace, "a2");
    EXPECT_EQ(animator.GetBehaviour<TraceBehaviour>(), animator.GetBehaviour<StateMachineBehaviour>());
    Step(0.25f, 2);
    animator.SetTrigger("go");
    Step(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter@0", "a2.enter@0", "a.update@0.25", "a2.update@0.25",
                                               "a.update@0.5", "a2.update@0.5", "a.exit@0.5", "a2.exit@0.5",
                                               "b.enter@0", "b.update@0.25"}));
}

// A behaviour that attaches another to its own state when the state is entered.
class AttachOnEnter : public StateMachineBehaviour {
public:
    explicit AttachOnEnter(std::vector<std::string>& trace) : _trace(trace) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        if (!_done) animator.AddBehaviour<TraceBehaviour>(animator.currentStateName(), _trace, "late");
        _done = true;
    }

private:
    std::vector<std::string>& _trace;
    bool _done = false;
};

TEST_F(AnimatorTest, ABehaviourAttachedFromACallbackIsCalledInTheSameRoundAndKeepsItsPlace) {
    AnimatorControllerDef def;
    def.states = {State("a", 1, true)};
    Animator& animator = Make(def);
    std::vector<std::string> trace;
    animator.AddBehaviour<TraceBehaviour>("a", trace, "first");
    animator.AddBehaviour<AttachOnEnter>("a", trace);
    Step(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first.enter@0", "late.enter@0", "first.update@0.25", "late.update@0.25"}));
}

TEST_F(AnimatorTest, EventsFireOncePerPlayWhenTheirTimeIsPassed) {
    AnimatorControllerDef def;
    def.parameters = {Param("mult", Kind::Float)};
    def.parameters[0].defaultFloat = 1;
    def.states = {State("loop", 1, true), State("once", 1)};
    def.states[0].speedParameter = "mult";
    def.states[0].events = {{0.5f, "mid"}, {0, "start"}};
    def.states[1].events = {{1, "end"}};
    Animator& animator = Make(def);
    std::vector<std::string> fired;
    int frame = 0;
    animator.SetEventHandler([&](const std::string& name) { fired.push_back(fmt::format("{}@{}", name, frame)); });
    for (frame = 1; frame <= 8; ++frame) Step(0.25f);
    // The event at 0 fires on entry and then as each new play begins.
    EXPECT_EQ(fired, (std::vector<std::string>{"start@1", "mid@2", "start@4", "mid@6", "start@8"}));

    // A frame that spans two plays fires each event of each play, in time order.
    fired.clear();
    animator.SetFloat("mult", 8);
    frame = 9;
    Step(0.25f);  // from 2.0 to 4.0
    EXPECT_EQ(fired, (std::vector<std::string>{"mid@9", "start@9", "mid@9", "start@9"}));

    // A state that does not loop fires its end event once, however long it is held.
    fired.clear();
    animator.Play("once");
    for (frame = 10; frame <= 20; ++frame) Step(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"end@13"}));
}

TEST_F(AnimatorTest, FramesWithoutATransitionStillSeeEachWriteAndEachExitTimeComingDue) {
    // Frames on which nothing could fire skip the scan: an exit time reached and a parameter
    // written after many such frames must still fire on the very frame they would have.
    AnimatorControllerDef def;
    def.parameters = {Param("go", Kind::Bool), Param("stop", Kind::Bool)};
    def.states = {State("a", 1, true, {To("b", {When("go", Mode::If)}, 2.0f), To("c", {When("stop", Mode::If)})}),
                  State("b", 1, true), State("c", 1, true)};
    Animator& early = Make(def);
    Animator& late = Make(def);
    early.SetBool("go", true);  // holds from the start: only the exit time keeps it waiting
    Step(0.25f, 8);
    EXPECT_EQ(early.currentStateName(), "a");  // at 2.0 now, seen by the next frame's scan
    Step(0.25f);
    EXPECT_EQ(early.currentStateName(), "b");
    EXPECT_FLOAT_EQ(early.currentStateInfo().normalizedTime, 0.25f);

    Step(0.25f, 8);
    EXPECT_EQ(late.currentStateName(), "a");
    late.SetBool("stop", true);
    Step(0.25f);
    EXPECT_EQ(late.currentStateName(), "c");
}

TEST_F(AnimatorTest, AStateRestartingOnItsExitTimeKeepsAnExactCadence) {
    // An attack of 1/3.5 s that restarts itself: 17.14 frames a play at 60 frames a second. Were the
    // time past the exit dropped, each play would take 18 frames and only 33 hits would land.
    AnimatorControllerDef def;
    def.parameters = {Param("attacking", Kind::Bool), Param("mult", Kind::Float)};
    def.parameters[1].defaultFloat = 3.5f;
    def.states = {State("attack", 1, false, {To("attack", {When("attacking", Mode::If)}, 1.0f)})};
    def.states[0].speedParameter = "mult";
    def.states[0].events = {{0.5f, "Hit"}};
    Animator& animator = Make(def);
    animator.SetBool("attacking", true);
    int hits = 0;
    animator.SetEventHandler([&](const std::string&) { ++hits; });
    Step(1.0f / 60.0f, 600);
    EXPECT_EQ(hits, 35);  // at (k + 0.5) / 3.5 s for k = 0..34, the last at 9.86 s
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndInsideACallbackWhenTheCallbackReturns) {
    AnimatorControllerDef def;
    def.states = {State("a", 1, true), State("b", 1, true)};
    def.states[0].events = {{0.25f, "first"}, {0.5f, "second"}};
    Animator& animator = Make(def);
    std::vector<std::string> trace;
    animator.AddBehaviour<TraceBehaviour>("a", trace, "a");
    animator.AddBehaviour<TraceBehaviour>("b", trace, "b");
    animator.SetEventHandler([&](const std::string& name) {
        trace.push_back(name);
        if (name == "first") {
            animator.Play("b", 0.5f);
            trace.push_back("still " + animator.currentStateName());
        }
    });
    Step(0.5f);
    // "second" was passed in the same frame but belongs to the state being left; a's update too.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter@0", "first", "still a", "a.exit@0.5", "b.enter@0.5"}));
    EXPECT_EQ(animator.currentStateName(), "b");

    trace.clear();
    animator.Play("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"b.exit@0.5", "a.enter@0"}));
    animator.Play("missing");
    animator.Play("missing");
    EXPECT_EQ(animator.currentStateName(), "a");
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(AnimatorTest, DisablingRewindsToTheDefaultsUnlessToldToKeepTheState) {
    AnimatorControllerDef def;
    def.parameters = {Param("open", Kind::Bool)};
    def.states = {State("closed", 1, true, {To("open", {When("open", Mode::If)})}), State("open", 1, true)};
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "rewound");
        Animator& animator = Make(def);
        animator.keepStateOnDisable = keep;
        animator.SetBool("open", true);
        Step(0.25f, 2);
        animator.gameObject().SetActive(false);
        Step(0.25f);
        animator.gameObject().SetActive(true);
        EXPECT_EQ(animator.currentStateName(), keep ? "open" : "closed");
        EXPECT_EQ(animator.GetBool("open"), keep);
        EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, keep ? 0.5f : 0.0f);
    }
}

TEST_F(AnimatorTest, WrongNamesAndKindsAreLoggedOnceAndChangeNothing) {
    AnimatorControllerDef def;
    def.parameters = {Param("flag", Kind::Bool), Param("amount", Kind::Float)};
    def.states = {State("only")};
    Animator& animator = Make(def);
    animator.SetFloat("flag", 2);
    animator.SetFloat("flag", 3);
    animator.SetBool("amount", true);
    animator.SetInteger("missing", 1);
    EXPECT_EQ(animator.GetInteger("missing"), 0);
    EXPECT_FALSE(animator.GetBool("flag"));
    EXPECT_FLOAT_EQ(animator.GetFloat("amount"), 0);
    animator.AddBehaviour<StateMachineBehaviour>("nowhere");
    Step(0.25f);  // an event-less, behaviour-less state plays on quietly
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("parameter \"flag\" of controller \"test\" is a bool, not a float"), std::string::npos);
    EXPECT_NE(errors[2].find("has no parameter \"missing\""), std::string::npos);
    EXPECT_NE(errors[3].find("no state \"nowhere\""), std::string::npos);
}

}  // namespace
