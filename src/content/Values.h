#pragma once
// Small value shapes that many content files share: points, sizes and colours as JSON arrays,
// materials, and the animation controllers of animators.json that a file names.
#include <memory>
#include <string_view>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace content {

/// A number from `min` to `max`; a value outside says the range and `why` it exists, so that a
/// designer reads the reason beside the bound ("an integer from 1 to 100000 (maximum health: ...)").
int ReadInt(const Node& node, int min, int max, const char* why);
float ReadFloat(const Node& node, float min, float max, const char* why);

/// [x, y], each from `min` to `max`.
engine::Vector2 ReadVector2(const Node& node, float min, float max);
/// [x, y, z], each from `min` to `max`.
engine::Vector3 ReadVector3(const Node& node, float min, float max);
/// [r, g, b] or [r, g, b, a], each from 0 to 1; alpha 1 when left out.
engine::Color ReadColor(const Node& node);
/// {"name": "warriorBlue", "color": [r, g, b]}
engine::Material ReadMaterial(const Node& node);

/// The controller of animators.json whose name is the string at `node`.
std::shared_ptr<const engine::AnimatorController> ReadAnimator(const Node& node,
                                                               const AnimatorControllerLoader::Controllers& animators);
/// Whether `controller` has a bool parameter named `name` (what a reader that sets it needs).
bool HasBoolParameter(const engine::AnimatorController& controller, std::string_view name);

}  // namespace content
