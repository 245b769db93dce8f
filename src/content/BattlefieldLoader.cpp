#include "content/BattlefieldLoader.h"

namespace content {

namespace {

// The battlefield is tens of world units across; a rectangle a thousand times larger is a typo.
constexpr float kMaxExtent = 10000.0f;
constexpr float kMaxPixels = 10000.0f;

engine::Vector2 ReadPair(const Node& node, float min, float max) {
    std::vector<Node> items = node.Items(2);
    if (items.size() != 2) node.Fail("two numbers [x, y]");
    return {items[0].Float(min, max), items[1].Float(min, max)};
}

engine::Color ReadColor(const Node& node) {
    std::vector<Node> items = node.Items(4);
    if (items.size() != 4) node.Fail("four numbers from 0 to 1 [r, g, b, a]");
    return {items[0].Float(0, 1), items[1].Float(0, 1), items[2].Float(0, 1), items[3].Float(0, 1)};
}

void ReadNavigation(const Node& root, engine::NavFieldSettings& nav) {
    const Node walkable = root["walkable"];
    walkable.OnlyMembers({"x", "y", "width", "height"}, "the walkable rectangle");
    nav.walkable = {walkable["x"].Float(-kMaxExtent, kMaxExtent), walkable["y"].Float(-kMaxExtent, kMaxExtent),
                    walkable["width"].Float(0, kMaxExtent), walkable["height"].Float(0, kMaxExtent)};
    if (auto tuning = root.Find("navigation")) {
        tuning->OnlyMembers({"cellSize", "separationStrength", "separationPasses", "sidestep"}, "the navigation");
        nav.cellSize = tuning->FloatOr("cellSize", nav.cellSize, 0, kMaxExtent);
        nav.separationStrength = tuning->FloatOr("separationStrength", nav.separationStrength, 0, 1);
        nav.separationPasses = tuning->IntOr("separationPasses", nav.separationPasses, 0, 16);
        nav.sidestep = tuning->FloatOr("sidestep", nav.sidestep, 0, 10);
    }
    // The navigation's own rules (a cell size above 0, a rectangle with room, ...) decide the rest.
    if (auto problem = nav.Check()) root.Fail(*problem);
}

void ReadCoinCounter(const Node& node, BattlefieldLayout& layout) {
    node.OnlyMembers({"anchor", "pivot", "position", "size", "fontSize", "iconSize"}, "the coin counter");
    engine::RectTransformDef& rect = layout.coinCounter;
    rect.anchorMin = rect.anchorMax = ReadPair(node["anchor"], 0, 1);
    rect.pivot = ReadPair(node["pivot"], 0, 1);
    rect.anchoredPosition = ReadPair(node["position"], -kMaxPixels, kMaxPixels);
    rect.sizeDelta = ReadPair(node["size"], 1, kMaxPixels);
    layout.coinCounterFontSize = node["fontSize"].Int(1, 1000);
    layout.coinIconSize = ReadPair(node["iconSize"], 1, kMaxPixels);
}

}  // namespace

BattlefieldLayout LoadBattlefield(const Node& root) {
    root.OnlyMembers({"walkable", "navigation", "coinCounter", "coin", "camera"}, "a battlefield file");
    BattlefieldLayout layout;
    ReadNavigation(root, layout.navigation);
    ReadCoinCounter(root["coinCounter"], layout);
    if (auto coin = root.Find("coin")) {
        coin->OnlyMembers({"color"}, "the world coin");
        layout.coinColor = ReadColor((*coin)["color"]);
    }
    if (auto camera = root.Find("camera")) {
        camera->OnlyMembers({"position", "orthographicSize"}, "the camera");
        std::vector<Node> p = (*camera)["position"].Items(3);
        if (p.size() != 3) (*camera)["position"].Fail("three numbers [x, y, z]");
        layout.cameraPosition = {p[0].Float(-kMaxExtent, kMaxExtent), p[1].Float(-kMaxExtent, kMaxExtent),
                                 p[2].Float(-kMaxExtent, -0.5f)};
        layout.cameraOrthographicSize = (*camera)["orthographicSize"].Float(1, kMaxExtent);
    }
    return layout;
}

}  // namespace content
