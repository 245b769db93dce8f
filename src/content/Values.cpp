/*
 * Reads single JSON values into engine types and checks their range or length on the way, so that
 * a bad value is reported at its own node. The checks rely on Fail not returning, as the code
 * after them uses the value without testing it again.
 */
#include "content/Values.h"

#include <string>

#include <fmt/format.h>

namespace content {

// Both limits are accepted values; `why` only explains the range in the message.
int ReadInt(const Node& node, int min, int max, const char* why) {
    int value = node.Int();
    if (value < min || value > max) node.Fail(fmt::format("an integer from {} to {} ({})", min, max, why));
    return value;
}

float ReadFloat(const Node& node, float min, float max, const char* why) {
    float value = node.Float();
    if (value < min || value > max) node.Fail(fmt::format("a number from {} to {} ({})", min, max, why));
    return value;
}

engine::Vector2 ReadVector2(const Node& node, float min, float max) {
    // Items sets the least length and the next check the exact one; each number is then held to
    // the range by itself.
    std::vector<Node> items = node.Items(2);
    if (items.size() != 2) node.Fail("two numbers [x, y]");
    return {items[0].Float(min, max), items[1].Float(min, max)};
}

engine::Vector3 ReadVector3(const Node& node, float min, float max) {
    std::vector<Node> items = node.Items(3);
    if (items.size() != 3) node.Fail("three numbers [x, y, z]");
    return {items[0].Float(min, max), items[1].Float(min, max), items[2].Float(min, max)};
}

// Three numbers make an opaque colour, as alpha falls back to 1: [1, 0, 0] becomes (1, 0, 0, 1).
engine::Color ReadColor(const Node& node) {
    std::vector<Node> items = node.Items(3);
    if (items.size() > 4) node.Fail("a colour: 3 or 4 numbers from 0 to 1 (red, green, blue, optional alpha)");
    return {items[0].Float(0, 1), items[1].Float(0, 1), items[2].Float(0, 1),
            items.size() == 4 ? items[3].Float(0, 1) : 1.0f};
}

engine::Material ReadMaterial(const Node& node) {
    node.OnlyMembers({"name", "color"}, "a material");
    engine::Material material;
    material.name = node["name"].String(false);
    material.color = ReadColor(node["color"]);
    return material;
}

std::shared_ptr<const engine::AnimatorController> ReadAnimator(const Node& node,
                                                               const AnimatorControllerLoader::Controllers& animators) {
    const std::string name = node.String(false);
    auto it = animators.find(name);
    if (it == animators.end())
        node.Fail(fmt::format("the name of a controller of animators.json (\"{}\" is not one)", name));
    return it->second;
}

// False both for a missing parameter and for one of another kind. The index is tested first, since
// a negative one cast to size_t would reach far outside the list.
bool HasBoolParameter(const engine::AnimatorController& controller, std::string_view name) {
    const int index = controller.ParameterIndex(name);
    return index >= 0 &&
           controller.def().parameters[static_cast<size_t>(index)].kind == engine::AnimatorParameterKind::Bool;
}

}  // namespace content
