#pragma once
// BattlefieldLoader: the battle scene's world values (content/battlefield.json): the walkable
// rectangle, how firmly the crowd is kept apart, and the camera. The coin counter's layout is the
// interface's (screens.json, ScreensLoader.h) and the coin's colour the palette's (palette.json).
//
//   {"walkable": {"x": -15, "y": -24, "width": 30, "height": 60},
//    "navigation": {"cellSize": 2, "separationStrength": 0.8, "separationPasses": 4, "sidestep": 0.5},
//    "camera": {"position": [0, 3.5, -20], "orthographicSize": 29, "phoneSceneWidth": 40, "tabletSceneWidth": 40},
//    "frame": {"topLeft": [-15, 34], "bottomRight": [15, -32.5]}}
//
// The camera's scene widths are the world shown across the screen on a phone and on a tablet
// (CameraController); the frame is the rectangle of the world the camera fits between the top bar
// and the dice bar on every screen shape (CameraFitterController): it should hold both bases and
// the card row.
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
    /// The world width the camera shows across a phone's and a tablet's screen.
    float phoneSceneWidth = 40;
    float tabletSceneWidth = 40;
    /// The rectangle the camera fits in view, by two opposite corners in the battlefield's plane.
    engine::Vector2 frameTopLeft{-15, 34};
    engine::Vector2 frameBottomRight{15, -32.5f};
};

BattlefieldLayout LoadBattlefield(const Node& root);

}  // namespace content
