#pragma once
// The battle scene's camera and screen side: the main camera with its per-screen sizing
// (CameraController), the rectangle of the battlefield it fits between the top bar and the dice bar
// on every screen shape (the corners "TopLeft" and "BottomRight" of battlefield.json's frame, the
// lines "MaxHeightHelper" and "MinHeightHelper" of the battle screen), the fitting with its loading
// screen ("LoadingScreen" of screens.json's loading canvas), and the finger marker that flashes at
// each press ("FingerMarker" of the finger canvas).
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// The main camera, looking down the z axis at the battlefield, sized by a CameraController; fills
/// `parts.camera`.
void AddCamera(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);
/// The frame, the fitting and what starts it, the loading screen and the finger marker.
void AddCameraFit(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

/// Throws a ContentError naming screens.json unless the battle screen holds the two band lines and
/// the loading and finger canvases, when present, hold their objects.
void CheckCameraFit(const content::ScreensContent& screens);

}  // namespace scenes
