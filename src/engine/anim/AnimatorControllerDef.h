#pragma once
// AnimatorControllerDef: the authored description of an animation controller, as plain data.
// Content fills it from content/animators.json; AnimatorController::Build checks it and turns the
// names into indices. Field names follow the JSON members one for one, so a problem found while
// building can be reported at the JSON path where it was authored.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterKind { Bool, Float, Int, Trigger };

/// How a condition reads its parameter. If / IfNot test a bool (If also tests a trigger, which the
/// transition then consumes); the four comparisons read a float or an int against `threshold`
/// (Equals and NotEqual only on ints, where equality is exact).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    /// Start value: bools and triggers read `defaultBool`, floats `defaultFloat`, ints `defaultInt`.
    bool defaultBool = false;
    float defaultFloat = 0;
    int defaultInt = 0;
};

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A move to another state (or, from a state, back into itself to restart it). All conditions must
/// hold. With an exit time the transition also waits until the state's normalized time has reached
/// it (1 = the end of the first play); the time played past it carries over into the next state.
struct AnimatorTransitionDef {
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    std::optional<float> exitTime;
};

/// A call to the animator's event handler when the state's normalized time passes `time` (0..1),
/// once per play of the state.
struct AnimationEventDef {
    float time = 0;
    std::string function;
};

struct AnimatorStateDef {
    std::string name;
    /// Seconds of one play at speed 1 (the clip's length).
    float length = 1;
    /// A looping state plays again from the start; one that does not holds its last pose while its
    /// normalized time keeps growing past 1.
    bool loop = false;
    float speed = 1;
    /// A float parameter that multiplies `speed`; empty for none.
    std::string speedParameter;
    std::vector<AnimationEventDef> events;
    std::vector<AnimatorTransitionDef> transitions;
};

struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    /// Checked before the current state's own transitions; they never re-enter the current state.
    std::vector<AnimatorTransitionDef> anyStateTransitions;
    /// The state entered first; empty for the first state.
    std::string defaultState;
};

}  // namespace engine
