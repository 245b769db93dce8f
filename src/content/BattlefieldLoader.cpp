#include "content/BattlefieldLoader.h"

#include <fmt/format.h>

#include "content/Values.h"
#include "game/units/BasePositions.h"

namespace content {

namespace {

// The battlefield is tens of world units across; a rectangle a thousand times larger is a typo.
constexpr float kMaxExtent = 10000.0f;
// The widest body (an agent radius of 5) must fit on the field, and the crowd needs room to pass.
constexpr float kMinSide = 10.0f;
constexpr const char* kSideReason = "world units: at least 10, room for the widest unit and the crowd around it";

bool OnField(const engine::NavRect& r, engine::Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// The units manager sets the bases out at fixed places; a base off the field is never reached.
void CheckBasesOnField(const Node& walkable, const engine::NavRect& r) {
    const struct {
        const char* side;
        engine::Vector2 at;
    } bases[] = {{"the player's", game::kPlayerBasePosition}, {"the enemy's", game::kEnemyBasePosition}};
    for (const auto& base : bases)
        if (!OnField(r, base.at))
            walkable.Fail(fmt::format("a walkable rectangle that holds both bases: {} base stands at ({}, {}), "
                                      "outside x {} to {}, y {} to {}",
                                      base.side, base.at.x, base.at.y, r.x, r.x + r.width, r.y, r.y + r.height));
}

void ReadNavigation(const Node& root, engine::NavFieldSettings& nav) {
    const Node walkable = root["walkable"];
    walkable.OnlyMembers({"x", "y", "width", "height"}, "the walkable rectangle");
    nav.walkable = {walkable["x"].Float(-kMaxExtent, kMaxExtent), walkable["y"].Float(-kMaxExtent, kMaxExtent),
                    ReadFloat(walkable["width"], kMinSide, kMaxExtent, kSideReason),
                    ReadFloat(walkable["height"], kMinSide, kMaxExtent, kSideReason)};
    CheckBasesOnField(walkable, nav.walkable);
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

}  // namespace

BattlefieldLayout LoadBattlefield(const Node& root) {
    root.OnlyMembers({"walkable", "navigation", "camera", "frame"}, "a battlefield file");
    BattlefieldLayout layout;
    ReadNavigation(root, layout.navigation);
    if (auto camera = root.Find("camera")) {
        camera->OnlyMembers({"position", "orthographicSize", "phoneSceneWidth", "tabletSceneWidth"}, "the camera");
        layout.phoneSceneWidth = camera->FloatOr("phoneSceneWidth", layout.phoneSceneWidth, 1, kMaxExtent);
        layout.tabletSceneWidth = camera->FloatOr("tabletSceneWidth", layout.tabletSceneWidth, 1, kMaxExtent);
        layout.cameraPosition = ReadVector3((*camera)["position"], -kMaxExtent, kMaxExtent);
        // The camera looks toward +z at the battlefield's plane, so it stands in front of it.
        if (layout.cameraPosition.z > -0.5f) (*camera)["position"].Fail("a camera in front of the battlefield (z at most -0.5)");
        layout.cameraOrthographicSize = (*camera)["orthographicSize"].Float(1, kMaxExtent);
    }
    if (auto frame = root.Find("frame")) {
        frame->OnlyMembers({"topLeft", "bottomRight"}, "the camera's frame");
        layout.frameTopLeft = ReadVector2((*frame)["topLeft"], -kMaxExtent, kMaxExtent);
        layout.frameBottomRight = ReadVector2((*frame)["bottomRight"], -kMaxExtent, kMaxExtent);
        if (layout.frameTopLeft.x >= layout.frameBottomRight.x || layout.frameTopLeft.y <= layout.frameBottomRight.y)
            (*frame)["bottomRight"].Fail("a corner to the right of and below topLeft");
    }
    return layout;
}

}  // namespace content
