#pragma once
// BattlefieldLoader: the battle scene's layout values (content/battlefield.json): the walkable
// rectangle and how firmly the crowd is kept apart, and where the coin counter sits on the screen.
//
//   {"walkable": {"x": -15, "y": -24, "width": 30, "height": 60},
//    "navigation": {"cellSize": 2, "separationStrength": 0.8, "separationPasses": 4, "sidestep": 0.5},
//    "coinCounter": {"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -20], "size": [200, 64],
//                    "fontSize": 40, "iconSize": [56, 56]},
//    "coin": {"color": [1, 0.84, 0.1, 1]},
//    "camera": {"position": [0, 3.5, -20], "orthographicSize": 29}}
//
// Refused with a ContentError naming the file, the JSON path and the reason: a missing or mistyped
// value, a walkable rectangle or grid the navigation cannot use, a counter outside its anchors'
// range or without size, and any member the reader does not know.
#include "content/Json.h"
#include "engine/core/Math.h"
#include "engine/nav/NavField.h"
#include "engine/ui/RectTransform.h"

namespace content {

struct BattlefieldLayout {
    /// The walkable rectangle and the crowd's separation.
    engine::NavFieldSettings navigation;
    /// The coin counter's rectangle on the screen overlay, its label size and its icon.
    engine::RectTransformDef coinCounter;
    int coinCounterFontSize = 40;
    engine::Vector2 coinIconSize{56, 56};
    /// The look of a world coin in flight.
    engine::Color coinColor{1.0f, 0.84f, 0.1f, 1.0f};
    /// The main camera: an orthographic view straight down the z axis onto the battlefield, with
    /// half the view's height in world units.
    engine::Vector3 cameraPosition{0, 3.5f, -20};
    float cameraOrthographicSize = 29;
};

BattlefieldLayout LoadBattlefield(const Node& root);

}  // namespace content
