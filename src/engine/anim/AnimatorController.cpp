/*
 * Turns an authored definition into a checked controller in which transitions, conditions and
 * speed parameters refer to their targets by index instead of by name. Build drives a Resolver
 * over the definition: names first, since later lookups depend on them, then the default state,
 * the states and the transitions from any state. The first failed check throws with the path of
 * the offending member, so a caller gets a complete controller or none. Resolved states keep the
 * order of the definition, which lets the animator use one index for both.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

// The base class is initialised first, so the message is formatted from both strings before they
// are moved into the members.
AnimatorDefError::AnimatorDefError(const std::string& controller, std::string where, std::string expected)
    : std::invalid_argument(fmt::format("animator controller \"{}\": at {}: expected {}", controller, where, expected)),
      _where(std::move(where)),
      _expected(std::move(expected)) {}

const char* ToString(AnimatorParameterKind kind) {
    switch (kind) {
        case AnimatorParameterKind::Bool: return "bool";
        case AnimatorParameterKind::Float: return "float";
        case AnimatorParameterKind::Int: return "int";
        case AnimatorParameterKind::Trigger: return "trigger";
    }
    // Reached only by a value outside the enum. Having no default case lets a compiler warn when a
    // new kind is not handled above.
    return "?";
}

namespace {

// Returns the first match, or -1. CheckUnique relies on getting the first one.
template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

// Walks a definition once, checking each member and resolving its names. Every check throws at the
// member path of what it looks at.
class Resolver {
public:
    // Holds only a reference, so the definition must outlive the resolver and stay in place while
    // it is used.
    explicit Resolver(const AnimatorControllerDef& def) : _def(def) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& expected) const {
        throw AnimatorDefError(_def.name, where, expected);
    }

    // Has to pass before the other checks: it guarantees that state 0 exists and that a name leads
    // to a single parameter or state.
    void CheckNames() const {
        if (_def.name.empty()) Fail("name", "a non-empty controller name");
        CheckUnique(_def.parameters, "parameters", "parameter");
        if (_def.states.empty()) Fail("states", "at least one state");
        CheckUnique(_def.states, "states", "state");
    }

    int DefaultState() const {
        // Without a named default, the first authored state is used.
        if (_def.defaultState.empty()) return 0;
        int index = IndexByName(_def.states, _def.defaultState);
        if (index < 0) Fail("defaultState", NotOne("a state of this controller", _def.defaultState));
        return index;
    }

    AnimatorController::State State(size_t index) const {
        const AnimatorStateDef& s = _def.states[index];
        std::string at = fmt::format("states/{}", index);
        // The animator divides by this length on every advance, so 0 must not get through.
        if (!std::isfinite(s.length) || s.length <= 0) Fail(at + "/length", "a length in seconds greater than 0");
        // Zero is allowed and holds the state still, unlike a negative speed.
        if (!std::isfinite(s.speed) || s.speed < 0) Fail(at + "/speed", "a speed of 0 or more");
        // The -1 means no speed parameter. The final flag lets the animator skip event work in
        // states that have none.
        AnimatorController::State state{-1, {}, s.length, s.speed, !s.events.empty()};
        if (!s.speedParameter.empty()) {
            state.speedParameter = Parameter(at + "/speedParameter", s.speedParameter);
            if (kind(state.speedParameter) != AnimatorParameterKind::Float)
                Fail(at + "/speedParameter", fmt::format("a float parameter (\"{}\" is a {})", s.speedParameter,
                                                         ToString(kind(state.speedParameter))));
        }
        for (size_t e = 0; e < s.events.size(); ++e) {
            std::string eventAt = fmt::format("{}/events/{}", at, e);
            // The negated form also refuses NaN, for which both comparisons are false.
            if (!(s.events[e].time >= 0 && s.events[e].time <= 1)) Fail(eventAt + "/time", "a normalized time from 0 to 1");
            if (s.events[e].function.empty()) Fail(eventAt + "/function", "a non-empty function name");
        }
        for (size_t t = 0; t < s.transitions.size(); ++t)
            state.transitions.push_back(Transition(fmt::format("{}/transitions/{}", at, t), s.transitions[t], false));
        return state;
    }

    AnimatorController::Transition Transition(const std::string& at, const AnimatorTransitionDef& t,
                                              bool fromAnyState) const {
        AnimatorController::Transition out{-1, {}, t.exitTime.has_value(), t.exitTime.value_or(0)};
        if (t.to.empty()) Fail(at + "/to", "a target state name");
        out.to = IndexByName(_def.states, t.to);
        if (out.to < 0) Fail(at + "/to", NotOne("a state of this controller", t.to));
        if (t.exitTime) {
            // The animator tests only conditions when it scans these transitions, so an exit time
            // here would have no effect.
            if (fromAnyState) Fail(at + "/exitTime", "no exit time on a transition from any state");
            // Values above 1 are valid because normalized time keeps counting: 2.5 comes due
            // halfway through the third play of a looping state.
            if (!std::isfinite(*t.exitTime) || *t.exitTime < 0) Fail(at + "/exitTime", "an exit time of 0 or more");
        }
        // Without conditions or an exit time a transition would fire on every frame.
        if (t.conditions.empty() && !t.exitTime) Fail(at + "/conditions", "at least one condition or an exit time");
        for (size_t c = 0; c < t.conditions.size(); ++c)
            out.conditions.push_back(Condition(fmt::format("{}/conditions/{}", at, c), t.conditions[c]));
        return out;
    }

private:
    AnimatorController::Condition Condition(const std::string& at, const AnimatorConditionDef& c) const {
        int p = Parameter(at + "/parameter", c.parameter);
        AnimatorParameterKind k = kind(p);
        bool numeric = k == AnimatorParameterKind::Float || k == AnimatorParameterKind::Int;
        bool fits = false;
        const char* fitting = "";
        switch (c.mode) {
            case AnimatorConditionMode::If:
                // Covers bools and triggers alike, as both are stored as a switch.
                fits = !numeric;
                fitting = "true or false for a bool, trigger for a trigger";
                break;
            case AnimatorConditionMode::IfNot:
                // Not offered for a trigger, so whenever a transition that tests a trigger fires,
                // that trigger was armed and can be consumed.
                fits = k == AnimatorParameterKind::Bool;
                fitting = "false only for a bool";
                break;
            case AnimatorConditionMode::Greater:
            case AnimatorConditionMode::Less:
                fits = numeric;
                fitting = "greater or less for a float or an int";
                break;
            case AnimatorConditionMode::Equals:
            case AnimatorConditionMode::NotEqual:
                // Floats are left out because equality is compared exactly, and a computed float
                // rarely lands on its threshold.
                fits = k == AnimatorParameterKind::Int;
                fitting = "equals or notEqual for an int only";
                break;
        }
        if (!fits)
            Fail(at + "/mode", fmt::format("a mode that fits the {} parameter \"{}\" ({})", ToString(k), c.parameter, fitting));
        // The threshold of a bool or trigger condition is never read, so it is not checked.
        if (numeric && !std::isfinite(c.threshold)) Fail(at + "/value", "a finite number");
        // Applies to greater and less as well as to equality: 2.5 is refused for an int in each
        // mode.
        if (k == AnimatorParameterKind::Int && std::floor(c.threshold) != c.threshold)
            Fail(at + "/value", fmt::format("a whole number to compare with the int parameter \"{}\"", c.parameter));
        // The last member tells the animator whether to read the integer or the float of the
        // stored value.
        return {p, c.mode, c.threshold, k == AnimatorParameterKind::Int};
    }

    int Parameter(const std::string& at, const std::string& name) const {
        int index = IndexByName(_def.parameters, name);
        if (index < 0) Fail(at, NotOne("a parameter of this controller", name));
        return index;
    }

    AnimatorParameterKind kind(int parameter) const { return _def.parameters[static_cast<size_t>(parameter)].kind; }

    static std::string NotOne(const char* what, const std::string& name) {
        return fmt::format("{} (\"{}\" is not one)", what, name);
    }

    template <class Item>
    void CheckUnique(const std::vector<Item>& items, const char* list, const char* what) const {
        for (size_t i = 0; i < items.size(); ++i) {
            std::string at = fmt::format("{}/{}/name", list, i);
            if (items[i].name.empty()) Fail(at, fmt::format("a non-empty {} name", what));
            // For the names run, idle, run, the item at index 2 finds index 0 and fails, so the
            // path points at the repeat and the message at the first use.
            int first = IndexByName(items, items[i].name);
            if (static_cast<size_t>(first) != i)
                Fail(at, fmt::format("a {} name used once (\"{}\" is already {} {})", what, items[i].name, what, first));
        }
    }

    const AnimatorControllerDef& _def;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Build(AnimatorControllerDef def) {
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    // Reads the definition in place, so nothing may be moved out of it until the last check has
    // run.
    Resolver resolver(def);
    resolver.CheckNames();
    controller->_defaultState = resolver.DefaultState();
    for (size_t i = 0; i < def.states.size(); ++i) controller->_states.push_back(resolver.State(i));
    for (size_t i = 0; i < def.anyStateTransitions.size(); ++i)
        controller->_anyState.push_back(
            resolver.Transition(fmt::format("anyStateTransitions/{}", i), def.anyStateTransitions[i], true));
    // Events are fired in time order; sorting once here keeps that cheap. Checked above first, so a
    // problem is still reported at the index it was authored at.
    for (auto& state : def.states)
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
    // Safe to follow the sort because the resolved states record only whether there are events,
    // not their positions. Events with equal times keep their authored order.
    controller->_def = std::move(def);
    return controller;
}

// Gives -1 for an unknown name. Names were proved unique during the build, so the first match is
// the only one.
int AnimatorController::ParameterIndex(std::string_view name) const { return IndexByName(_def.parameters, name); }
int AnimatorController::StateIndex(std::string_view name) const { return IndexByName(_def.states, name); }

}  // namespace engine
