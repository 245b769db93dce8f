#include "content/BattlefieldLoader.h"

#include "content/Values.h"

namespace content {

namespace {

// The battlefield is tens of world units across; a rectangle a thousand times larger is a typo.
constexpr float kMaxExtent = 10000.0f;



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

}  // namespace

BattlefieldLayout LoadBattlefield(const Node& root) {
    root.OnlyMembers({"walkable", "navigation", "camera"}, "a battlefield file");
    BattlefieldLayout layout;
    ReadNavigation(root, layout.navigation);
    if (auto camera = root.Find("camera")) {
        camera->OnlyMembers({"position", "orthographicSize"}, "the camera");
        layout.cameraPosition = ReadVector3((*camera)["position"], -kMaxExtent, kMaxExtent);
        // The camera looks toward +z at the battlefield's plane, so it stands in front of it.
        if (layout.cameraPosition.z > -0.5f) (*camera)["position"].Fail("a camera in front of the battlefield (z at most -0.5)");
        layout.cameraOrthographicSize = (*camera)["orthographicSize"].Float(1, kMaxExtent);
    }
    return layout;
}

}  // namespace content
