#pragma once
// AnimatorControllerLoader: reads the animation controllers of content/animators.json.
//
//   {"controllers": [
//     {"name": "unit", "description": "...", "defaultState": "move",
//      "parameters": [{"name": "IsAttacking", "kind": "bool", "default": false}, ...],
//      "states": [{"name": "attack", "length": 1, "loop": false, "speed": 1,
//                  "speedParameter": "attackDuration",
//                  "events": [{"time": 0.5, "function": "Hit"}],
//                  "transitions": [{"to": "move", "exitTime": 1,
//                                   "conditions": [{"parameter": "IsAttacking", "mode": "false"}]}]}],
//      "anyStateTransitions": [{"to": "death", "conditions": [...]}]}]}
//
// Parameter kinds: "bool", "float", "int", "trigger" ("default" is optional: false or 0).
// Condition modes: "true" / "false" (bools), "trigger" (triggers, consumed by the transition),
// "greater" / "less" (floats and ints) and "equals" / "notEqual" (ints), the last four with a
// "value". Unknown members are refused, so a misspelt one does not silently fall back to a default.
// Any problem, in the JSON or in the controller it describes (a name that is not there, a duplicate,
// a length that is not positive), is a ContentError naming the file and the JSON path.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/Json.h"
#include "engine/anim/AnimatorController.h"

namespace content {

class AnimatorControllerLoader {
public:
    using Controllers = std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>>;

    /// Every controller of the file, by name.
    static Controllers LoadFile(const std::filesystem::path& file);
    /// Every controller under `root` (the file's top-level object).
    static Controllers Load(const Node& root);
};

/// Whether state `state` of `controller` has a transition of its own to another state (the
/// transitions from any state do not count: they answer other events, such as a death).
bool HasWayOut(const engine::AnimatorController& controller, int state);

}  // namespace content
