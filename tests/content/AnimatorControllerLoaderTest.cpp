// Reading animators files: each kind of bad file is refused with the file, the JSON path and what
// was expected there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/AnimatorControllerLoader.h"

using content::AnimatorControllerLoader;
using content::ContentError;
using content::Node;

namespace {

// One controller with two states; each case swaps in its own parameters, states or extras.
std::string File(const std::string& states,
                 const std::string& parameters = R"([{"name": "go", "kind": "bool"}])",
                 const std::string& extra = "") {
    // The format order differs from the argument order of this function: parameters come first in
    // the JSON, then states, then extra. Doubled braces come out as single ones. Nothing stands
    // between states and extra, so a non-empty extra must bring its own leading comma, as in `,
    // "defaultState": "c"`; the empty default leaves the controller object to close right after
    // its states.
    return fmt::format(R"({{"controllers": [{{"name": "c", "parameters": {}, "states": {}{}}}]}})", parameters,
                       states, extra);
}
// Valid states for cases whose fault lies in the parameters or the extras. State a leaves for b on
// the parameter "go" with mode "true", which fits the default bool parameter of File; a case that
// passes its own parameters still has to declare "go".
const std::string kTwoStates =
    R"([{"name": "a", "length": 1, "transitions": [{"to": "b", "conditions": [{"parameter": "go", "mode": "true"}]}]},
        {"name": "b", "length": 1}])";

// Positions in the text matter here, because the loader turns names into indexes: state a is 0 and
// b is 1, while the parameters rate, count and t are 0, 1 and 2. The definition from def() is read
// for the authored values, and state(i) for the resolved references.
TEST(AnimatorControllerLoaderTest, ReadsEveryMemberOfAController) {
    auto controllers = AnimatorControllerLoader::Load(Node::Parse(File(R"([
        {"name": "a", "length": 0.5, "loop": true, "speed": 2, "speedParameter": "rate",
         "events": [{"time": 0.75, "function": "Late"}, {"time": 0.25, "function": "Early"}],
         "transitions": [{"to": "b", "exitTime": 1, "conditions": [{"parameter": "count", "mode": "equals", "value": 3}]}]},
        {"name": "b", "length": 2}])",
        R"([{"name": "rate", "kind": "float", "default": 1.5}, {"name": "count", "kind": "int", "default": 2},
            {"name": "t", "kind": "trigger"}])",
        R"(, "defaultState": "b", "anyStateTransitions": [{"to": "a", "conditions": [{"parameter": "t", "mode": "trigger"}]}])"),
        "animators.json"));
    ASSERT_EQ(controllers.size(), 1u);
    const auto& c = *controllers.at("c");
    const auto& def = c.def();
    // The default state is named as "b", the second state, so the result 1 shows that the member
    // was read; an index of 0 could not be told apart from the first state.
    EXPECT_EQ(c.defaultState(), 1);
    EXPECT_FLOAT_EQ(def.parameters[0].defaultFloat, 1.5f);
    EXPECT_EQ(def.parameters[1].defaultInt, 2);
    EXPECT_EQ(def.parameters[2].kind, engine::AnimatorParameterKind::Trigger);
    const auto& a = def.states[0];
    EXPECT_FLOAT_EQ(a.length, 0.5f);
    EXPECT_TRUE(a.loop);
    EXPECT_FLOAT_EQ(a.speed, 2);
    // "rate" has become its index in the parameter list. A reordering of the parameters in the
    // text above changes this number and the one expected for the any-state condition.
    EXPECT_EQ(c.state(0).speedParameter, 0);
    ASSERT_EQ(a.events.size(), 2u);
    // The text lists Late at 0.75 before Early at 0.25, so finding Early first shows a sort and
    // not just the file's order.
    EXPECT_EQ(a.events[0].function, "Early");  // kept in time order
    ASSERT_EQ(c.state(0).transitions.size(), 1u);
    const auto& t = c.state(0).transitions[0];
    EXPECT_EQ(t.to, 1);
    // The member exitTime switches this flag on by being present; the conditions are held beside
    // it, so one transition can carry both.
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_EQ(t.conditions[0].mode, engine::AnimatorConditionMode::Equals);
    // The value 3 is compared with an int parameter, yet the threshold is held as a float, hence
    // the float comparison.
    EXPECT_FLOAT_EQ(t.conditions[0].threshold, 3);
    EXPECT_EQ(c.anyStateTransitions()[0].conditions[0].parameter, 2);
}

// One refused text and the error it must give. The path is compared exactly, the expected part
// only as a piece of the message, so wording around that piece can change without breaking a case.
struct BadFile {
    const char* label;
    std::string text;
    // The JSON path the error must name; it is empty for the syntax case, where there is no parsed
    // element to point at.
    std::string path;
    std::string expected;  // part of what the error says was expected
};

TEST(AnimatorControllerLoaderTest, BadFilesNameThePathAndTheReason) {
    // File wraps its arguments in a single controller, so the paths of cases built with it start
    // here. Cases that write out the whole text give their full path themselves.
    const std::string c = "/controllers/0";
    // Some texts hold two faults and so pin the order of the checks. The unknown top-level member
    // stands beside an empty controller list, and the error must name /extra, not /controllers.
    // Likewise the state with "lenght" also has no length, and the misspelt member is what must be
    // reported. Keep this order when changing the loader, or a typing slip is reported as
    // something less helpful.
    const std::vector<BadFile> cases = {
        {"syntax", R"({"controllers": [)", "", "valid JSON (syntax error at line 1"},
        {"no controllers", R"({"controllers": []})", "/controllers", "at least 1 element"},
        {"unknown top-level member", R"({"controllers": [], "extra": 1})", "/extra", "\"extra\" is not one"},
        {"condition on an unknown parameter",
         File(R"([{"name": "a", "length": 1, "transitions": [{"to": "a", "conditions": [{"parameter": "og", "mode": "true"}]}]}])"),
         c + "/states/0/transitions/0/conditions/0/parameter", "a parameter of this controller (\"og\" is not one)"},
        {"transition to a missing state",
         File(R"([{"name": "a", "length": 1, "transitions": [{"to": "b", "exitTime": 1}]}])"),
         c + "/states/0/transitions/0/to", "a state of this controller (\"b\" is not one)"},
        {"negative length", File(R"([{"name": "a", "length": 1}, {"name": "b", "length": -0.5}])"),
         c + "/states/1/length", "a length in seconds greater than 0"},
        {"zero length", File(R"([{"name": "a", "length": 0}])"), c + "/states/0/length", "greater than 0"},
        {"duplicate state", File(R"([{"name": "a", "length": 1}, {"name": "a", "length": 2}])"), c + "/states/1/name",
         "a state name used once (\"a\" is already state 0)"},
        {"duplicate parameter",
         File(kTwoStates, R"([{"name": "go", "kind": "bool"}, {"name": "go", "kind": "trigger"}])"),
         c + "/parameters/1/name", "a parameter name used once"},
        {"duplicate controller",
         R"({"controllers": [{"name": "x", "states": [{"name": "a", "length": 1}]},
                             {"name": "x", "states": [{"name": "a", "length": 1}]}]})",
         "/controllers/1/name", "a controller name used once in the file (\"x\" is already taken)"},
        {"unknown kind", File(kTwoStates, R"([{"name": "go", "kind": "boolean"}])"), c + "/parameters/0/kind",
         "one of \"bool\", \"float\", \"int\", \"trigger\""},
        {"default of the wrong type", File(kTwoStates, R"([{"name": "go", "kind": "bool", "default": 1}])"),
         c + "/parameters/0/default", "true or false"},
        {"mode that does not fit the kind",
         File(R"([{"name": "a", "length": 1, "transitions": [{"to": "a", "conditions": [{"parameter": "go", "mode": "greater", "value": 1}]}]}])"),
         c + "/states/0/transitions/0/conditions/0/mode", "a mode that fits the bool parameter \"go\""},
        {"float compared for equality",
         File(R"([{"name": "a", "length": 1, "transitions": [{"to": "a", "conditions": [{"parameter": "go", "mode": "equals", "value": 1}]}]}])",
              R"([{"name": "go", "kind": "float"}])"),
         c + "/states/0/transitions/0/conditions/0/mode", "equals or notEqual for an int only"},
        {"comparison without a value",
         File(R"([{"name": "a", "length": 1, "transitions": [{"to": "a", "conditions": [{"parameter": "go", "mode": "less"}]}]}])",
              R"([{"name": "go", "kind": "int"}])"),
         c + "/states/0/transitions/0/conditions/0", "a member \"value\""},
        {"int compared with a fraction",
         File(R"([{"name": "a", "length": 1, "transitions": [{"to": "a", "conditions": [{"parameter": "go", "mode": "less", "value": 1.5}]}]}])",
              R"([{"name": "go", "kind": "int"}])"),
         c + "/states/0/transitions/0/conditions/0/value", "a whole number"},
        {"transition that would fire every frame", File(R"([{"name": "a", "length": 1, "transitions": [{"to": "a"}]}])"),
         c + "/states/0/transitions/0/conditions", "at least one condition or an exit time"},
        {"exit time from any state",
         File(kTwoStates, R"([{"name": "go", "kind": "bool"}])",
              R"(, "anyStateTransitions": [{"to": "a", "exitTime": 1, "conditions": [{"parameter": "go", "mode": "true"}]}])"),
         c + "/anyStateTransitions/0/exitTime", "no exit time on a transition from any state"},
        {"event past the end",
         File(R"([{"name": "a", "length": 1, "events": [{"time": 1.5, "function": "Hit"}]}])"),
         c + "/states/0/events/0/time", "a normalized time from 0 to 1"},
        {"speed parameter that is not a float",
         File(R"([{"name": "a", "length": 1, "speedParameter": "go"}])"), c + "/states/0/speedParameter",
         "a float parameter (\"go\" is a bool)"},
        {"missing default state", File(kTwoStates, R"([{"name": "go", "kind": "bool"}])", R"(, "defaultState": "c")"),
         c + "/defaultState", "a state of this controller (\"c\" is not one)"},
        {"speed that stands still", File(R"([{"name": "a", "length": 1, "speed": 0}])"), c + "/states/0/speed",
         "a speed above 0"},
        {"state that only restarts itself",
         File(R"([{"name": "a", "length": 1, "loop": true, "transitions": [{"to": "b", "conditions": [{"parameter": "go", "mode": "true"}]}]},
                 {"name": "b", "length": 1, "transitions": [{"to": "b", "exitTime": 1, "conditions": [{"parameter": "go", "mode": "true"}]},
                                                            {"to": "b", "conditions": [{"parameter": "go", "mode": "false"}]}]}])"),
         c + "/states/1/transitions", "only restarts itself never ends"},
        {"misspelt member", File(R"([{"name": "a", "lenght": 1}])"), c + "/states/0/lenght",
         "a member of a state (name, length, loop"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.label);
        try {
            // Parsing belongs inside the try as well: the syntax case already fails in
            // Node::Parse, before the loader sees anything, and must end in the same error type as
            // the others.
            AnimatorControllerLoader::Load(Node::Parse(bad.text, "bad.json"));
            // Reached only when neither call threw. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // The name handed to Node::Parse has to come back in the error, although no such file
            // is read from disk.
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.path(), bad.path);
            EXPECT_NE(e.expected().find(bad.expected), std::string::npos) << e.what();
        }
    }
}

// A caller of LoadFile can handle a missing file and a bad one in a single catch, since both
// arrive as ContentError.
TEST(AnimatorControllerLoaderTest, AMissingFileIsAContentErrorToo) {
    EXPECT_THROW(AnimatorControllerLoader::LoadFile("/nonexistent/animators.json"), ContentError);
}

}  // namespace
