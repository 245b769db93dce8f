#include "content/Values.h"

namespace content {

engine::Vector2 ReadVector2(const Node& node, float min, float max) {
    std::vector<Node> items = node.Items(2);
    if (items.size() != 2) node.Fail("two numbers [x, y]");
    return {items[0].Float(min, max), items[1].Float(min, max)};
}

engine::Vector3 ReadVector3(const Node& node, float min, float max) {
    std::vector<Node> items = node.Items(3);
    if (items.size() != 3) node.Fail("three numbers [x, y, z]");
    return {items[0].Float(min, max), items[1].Float(min, max), items[2].Float(min, max)};
}

engine::Color ReadColor(const Node& node) {
    std::vector<Node> items = node.Items(3);
    if (items.size() > 4) node.Fail("a colour: 3 or 4 numbers from 0 to 1 (red, green, blue, optional alpha)");
    return {items[0].Float(0, 1), items[1].Float(0, 1), items[2].Float(0, 1),
            items.size() == 4 ? items[3].Float(0, 1) : 1.0f};
}

}  // namespace content
