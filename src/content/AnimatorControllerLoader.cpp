/*
 * Turns the parsed JSON tree of an animators file into a map of built animation controllers. Each
 * reader first refuses unknown members, then fills one plain definition struct, calling the
 * readers of the nodes below it, so a whole controller definition is gathered before anything is
 * checked across states. AnimatorController::Build then makes the controller from it, and its
 * errors are rethrown as content errors with a JSON path. Only a built controller is checked for
 * states that restart themselves for ever, and only then does Load file it under its name.
 */
#include "content/AnimatorControllerLoader.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

namespace content {

using namespace engine;

namespace {

// Refuses members that the reader does not know, pointing at the first one.
void OnlyMembers(const Node& node, const char* what, std::initializer_list<std::string_view> known) {
    node.OnlyMembers(known, what);
}

void CheckEveryStateEnds(const AnimatorController& controller, const Node& states);

AnimatorParameterDef ReadParameter(const Node& node) {
    OnlyMembers(node, "a parameter", {"name", "kind", "default"});
    AnimatorParameterDef p;
    p.name = node["name"].String(false);
    std::string kind = node["kind"].OneOf({"bool", "float", "int", "trigger"});
    // Without a "default" the field keeps what AnimatorParameterDef starts it with; with one, the
    // kind decides which field is filled and as which type it is read.
    auto fallback = node.Find("default");
    if (kind == "float") {
        p.kind = AnimatorParameterKind::Float;
        if (fallback) p.defaultFloat = fallback->Float();
    } else if (kind == "int") {
        p.kind = AnimatorParameterKind::Int;
        if (fallback) p.defaultInt = fallback->Int();
    } else {
        p.kind = kind == "bool" ? AnimatorParameterKind::Bool : AnimatorParameterKind::Trigger;
        if (fallback) p.defaultBool = fallback->Bool();
    }
    return p;
}

AnimatorConditionDef ReadCondition(const Node& node) {
    OnlyMembers(node, "a condition", {"parameter", "mode", "value"});
    AnimatorConditionDef c;
    c.parameter = node["parameter"].String(false);
    std::string mode = node["mode"].OneOf({"true", "false", "trigger", "greater", "less", "equals", "notEqual"});
    // "true" and "trigger" both become If, so the definition no longer tells which word the file
    // used; any difference between them has to come from the parameter's kind.
    if (mode == "true" || mode == "trigger" || mode == "false") {
        c.mode = mode == "false" ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If;
        if (auto value = node.Find("value")) value->Fail(fmt::format("no value with the mode \"{}\"", mode));
    } else {
        // The last arm takes whatever is left, which is "notEqual" only because OneOf let nothing
        // else through: a mode added to that list without an arm here would become NotEqual.
        c.mode = mode == "greater" ? AnimatorConditionMode::Greater
                 : mode == "less"  ? AnimatorConditionMode::Less
                 : mode == "equals" ? AnimatorConditionMode::Equals
                                    : AnimatorConditionMode::NotEqual;
        // The threshold is read as a float for int parameters too.
        c.threshold = node["value"].Float();
    }
    return c;
}

// The target stays a name here and is not looked up, so a transition may lead to a state that
// comes later in the file.
AnimatorTransitionDef ReadTransition(const Node& node) {
    OnlyMembers(node, "a transition", {"to", "conditions", "exitTime"});
    AnimatorTransitionDef t;
    t.to = node["to"].String(false);
    if (auto exit = node.Find("exitTime")) t.exitTime = exit->Float();
    if (auto conditions = node.Find("conditions"))
        for (const Node& c : conditions->Items()) t.conditions.push_back(ReadCondition(c));
    return t;
}

AnimatorStateDef ReadState(const Node& node) {
    OnlyMembers(node, "a state", {"name", "length", "loop", "speed", "speedParameter", "events", "transitions"});
    AnimatorStateDef s;
    s.name = node["name"].String(false);
    s.length = node["length"].Float();
    s.loop = node.BoolOr("loop", false);
    if (auto speed = node.Find("speed")) {
        s.speed = speed->Float();
        // The animator can hold a state still, but content that does so never finishes the state.
        if (s.speed <= 0) speed->Fail("a speed above 0 (at 0 the state stands still and never ends)");
    }
    s.speedParameter = node.StringOr("speedParameter", "");
    if (auto events = node.Find("events"))
        for (const Node& e : events->Items()) {
            OnlyMembers(e, "an animation event", {"time", "function"});
            // The braces fill the event's members by position: the time, then the function's name.
            s.events.push_back({e["time"].Float(), e["function"].String(false)});
        }
    if (auto transitions = node.Find("transitions"))
        for (const Node& t : transitions->Items()) s.transitions.push_back(ReadTransition(t));
    return s;
}

std::shared_ptr<const AnimatorController> ReadController(const Node& node) {
    OnlyMembers(node, "a controller",
                {"name", "description", "parameters", "states", "anyStateTransitions", "defaultState"});
    AnimatorControllerDef def;
    def.name = node["name"].String(false);
    // The text is dropped; the call is there to check the member's type.
    if (auto description = node.Find("description")) description->String();  // notes for whoever edits the file
    if (auto parameters = node.Find("parameters"))
        for (const Node& p : parameters->Items()) def.parameters.push_back(ReadParameter(p));
    for (const Node& s : node["states"].Items(1)) def.states.push_back(ReadState(s));
    if (auto any = node.Find("anyStateTransitions"))
        for (const Node& t : any->Items()) def.anyStateTransitions.push_back(ReadTransition(t));
    def.defaultState = node.StringOr("defaultState", "");
    std::shared_ptr<const AnimatorController> controller;
    try {
        // The definition is moved away here, so the code below, the catch included, must not read
        // it.
        controller = AnimatorController::Build(std::move(def));
    } catch (const AnimatorDefError& e) {
        // The definition mirrors the JSON member for member, so its path is the JSON path.
        throw ContentError(node.file(), node.path() + "/" + e.where(), e.expected());
    }
    CheckEveryStateEnds(*controller, node["states"]);
    return controller;
}

// A state that does not loop plays once and then holds its last pose. If its transitions all lead
// back into itself, it replays for good: whatever waits for it to end (a roll, a press, a blow)
// waits for ever. Without transitions it is a final pose (a death), which is meant.
void CheckEveryStateEnds(const AnimatorController& controller, const Node& states) {
    // File entry, definition and built state are matched by position alone: ReadController adds
    // the states in file order, and sorting or skipping any there would blame the wrong one here.
    const std::vector<Node> nodes = states.Items();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int index = static_cast<int>(i);
        if (controller.def().states[i].loop || controller.state(index).transitions.empty()) continue;
        if (!HasWayOut(controller, index))
            nodes[i]["transitions"].Fail(
                "a transition to another state: a state that does not loop and only restarts itself never ends "
                "(leave its transitions out to hold its last pose for good)");
    }
}

}  // namespace

// For state 1, targets {1, 0} give true and {1} gives false. No transitions also give false, which
// is why CheckEveryStateEnds passes over such states first. Conditions are not looked at: a
// transition elsewhere counts even if it can never fire.
bool HasWayOut(const AnimatorController& controller, int state) {
    const auto& transitions = controller.state(state).transitions;
    return std::any_of(transitions.begin(), transitions.end(),
                       [state](const AnimatorController::Transition& t) { return t.to != state; });
}

AnimatorControllerLoader::Controllers AnimatorControllerLoader::Load(const Node& root) {
    OnlyMembers(root, "an animators file", {"controllers"});
    Controllers controllers;
    for (const Node& node : root["controllers"].Items(1)) {
        auto controller = ReadController(node);
        // Checked before the emplace, which would keep the first controller and drop the second
        // without a word.
        if (controllers.contains(controller->name()))
            node["name"].Fail(fmt::format("a controller name used once in the file (\"{}\" is already taken)",
                                          controller->name()));
        controllers.emplace(controller->name(), std::move(controller));
    }
    return controllers;
}

AnimatorControllerLoader::Controllers AnimatorControllerLoader::LoadFile(const std::filesystem::path& file) {
    return Load(Node::LoadFile(file));
}

}  // namespace content
