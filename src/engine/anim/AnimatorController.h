#pragma once
// AnimatorController: a checked, ready-to-run animation controller built once from its definition
// and shared by every Animator that plays it (hundreds of units share one). Building resolves every
// name to an index, so a running animator never looks a name up, and refuses a definition with a
// dangling name, a duplicate, a length that is not positive or a condition that does not fit its
// parameter, naming where the problem sits (the definition's member path, as in the JSON).
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerDef.h"

namespace engine {

/// A definition that cannot run. `where` is the member path inside the controller
/// ("states/2/transitions/0/to"); `expected` says what should be there.
class AnimatorDefError : public std::invalid_argument {
public:
    AnimatorDefError(const std::string& controller, std::string where, std::string expected);
    const std::string& where() const { return _where; }
    const std::string& expected() const { return _expected; }

private:
    std::string _where, _expected;
};

class AnimatorController {
public:
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
        /// The parameter is an int (compared as its whole value), kept here so that checking a
        /// condition every frame reads nothing but the animator's own values.
        bool integer = false;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
    };
    /// What a running animator reads of a state on every frame, beside its transitions, copied
    /// from the definition so that a frame reads one record.
    struct State {
        int speedParameter;  // -1 for none
        std::vector<Transition> transitions;
        float length = 1;
        float speed = 1;
        bool hasEvents = false;
    };

    /// Checks and resolves a definition; throws AnimatorDefError on the first problem.
    static std::shared_ptr<const AnimatorController> Build(AnimatorControllerDef def);

    /// The definition as built (each state's events sorted by time).
    const AnimatorControllerDef& def() const { return _def; }
    const std::string& name() const { return _def.name; }
    /// Index of a parameter or a state, -1 when there is none of that name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    int defaultState() const { return _defaultState; }
    const State& state(int index) const { return _states[static_cast<size_t>(index)]; }
    const std::vector<Transition>& anyStateTransitions() const { return _anyState; }

private:
    AnimatorController() = default;
    AnimatorControllerDef _def;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
    int _defaultState = 0;
};

const char* ToString(AnimatorParameterKind kind);

}  // namespace engine
