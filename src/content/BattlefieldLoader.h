#pragma once
// BattlefieldLoader: the battle scene's world values (content/battlefield.json): the walkable
// rectangle, how firmly the crowd is kept apart, and the camera. The coin counter's layout is the
// interface's (screens.json, ScreensLoader.h) and the coin's colour the palette's (palette.json).
//
//   {"walkable": {"x": -15, "y": -24, "width": 30, "height": 60},
//    "navigation": {"cellSize": 2, "separationStrength": 0.8, "separationPasses": 4, "sidestep": 0.5},
//    "camera": {"position": [0, 3.5, -20], "orthographicSize": 29}}
//
// Refused with a ContentError naming the file, the JSON path and the reason: a missing or mistyped
// value, a walkable rectangle narrower or shorter than 10 world units or one that leaves out a
// base's place (game/units/BasePositions.h), a grid the navigation cannot use, a camera behind the
// battlefield, and any member the reader does not know.
#include "content/Json.h"
#include "engine/core/Math.h"
#include "engine/nav/NavField.h"

namespace content {

struct BattlefieldLayout {
    /// The walkable rectangle and the crowd's separation.
    engine::NavFieldSettings navigation;
    /// The main camera: an orthographic view straight down the z axis onto the battlefield, with
    /// half the view's height in world units.
    engine::Vector3 cameraPosition{0, 3.5f, -20};
    float cameraOrthographicSize = 29;
};

BattlefieldLayout LoadBattlefield(const Node& root);

}  // namespace content
