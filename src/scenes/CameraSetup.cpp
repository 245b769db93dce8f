/*
 * Builds the battle camera early in the scene and its fitting at the end, with a separate check of
 * the screen content both rely on. AddCamera leaves its sizing component in the shared parts;
 * AddCameraFit later hands that component and the fitter to the object that starts the fit.
 * AddCameraFit also reads the dice manager from the parts, so it has to run after the camera and
 * dice builders. The loading screen and finger marker are built only when their canvases exist.
 */
#include "scenes/CameraSetup.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFitterController.h"
#include "game/camera/CameraTargetPoints.h"
#include "game/camera/FitCameraToScreen.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"
#include "game/util/MouseFollow.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr Control kMaxHeightHelper{"MaxHeightHelper", content::ElementKind::Panel};
constexpr Control kMinHeightHelper{"MinHeightHelper", content::ElementKind::Panel};
// This name and the finger marker's serve both the build and the check, so the objects demanded
// are the ones looked up.
constexpr Control kLoadingScreen{"LoadingScreen", std::nullopt};
constexpr Control kFingerMarker{"FingerMarker", content::ElementKind::Image};
constexpr std::string_view kBattleScreen = "GameUI";

/// A corner of the frame in the battlefield's plane, with the marker an author would see.
Ref<GameObject> Corner(GameObject& frame, const char* name, engine::Vector2 at) {
    GameObject& corner = Child(frame, name);
    corner.transform().SetPosition({at.x, at.y, 0});
    Child(corner, "Marker");
    return Ref<GameObject>(&corner);
}

}  // namespace

void AddCamera(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    // Dereferenced without a test: the battlefield layout must be loaded before the scene is
    // built.
    const content::BattlefieldLayout& layout = *assets.content->battlefield;
    auto& object = scene.CreateObject("Main Camera");
    object.transform().SetPosition(layout.cameraPosition);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.SetOrthographicSize(layout.cameraOrthographicSize);
    auto& sizing = object.AddComponent<game::CameraController>();
    sizing.orthoSceneWidthIphone = layout.phoneSceneWidth;
    sizing.orthoSceneWidthIpad = layout.tabletSceneWidth;
    parts.camera = &sizing;
}

void AddCameraFit(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::BattlefieldLayout& layout = *assets.content->battlefield;
    const engine::Vector2 topLeft = layout.frameTopLeft, bottomRight = layout.frameBottomRight;
    GameObject& frame = scene.CreateObject("BattlefieldFrame");
    auto& points = frame.AddComponent<game::CameraTargetPoints>();
    // The layout stores two opposite corners and the other two mix their coordinates: with top
    // left (-5, 8) and bottom right (5, -8), top right is (5, 8) and bottom left is (-5, -8).
    points.topLeft = Corner(frame, "TopLeft", topLeft);
    points.topRight = Corner(frame, "TopRight", {bottomRight.x, topLeft.y});
    points.bottomLeft = Corner(frame, "BottomLeft", {topLeft.x, bottomRight.y});
    points.bottomRight = Corner(frame, "BottomRight", bottomRight);

    auto& fitter = scene.CreateObject("CameraFitterController").AddComponent<game::CameraFitterController>();
    fitter.zoomActive = true;
    const content::ScreensContent& screens = *assets.content->screens;
    if (screens.loading) {
        const Elements loading = BuildElements(AddCanvas(scene, *screens.loading), screens.loading->elements);
        fitter.loadingScreen = Ref<GameObject>(&loading.Object(kLoadingScreen));
    }
    // The world dice rest over their bar dice wherever a new fit puts the view.
    if (parts.dice)
        fitter.CameraInitDone.Bind([dice = Ref<game::RessourceManager>(parts.dice)] {
            if (!dice) return;
            for (const auto& die : dice->dices)
                if (die) die->RestOverBar();
        });
    auto& starter = scene.CreateObject("FitCameraToScreen").AddComponent<game::FitCameraToScreen>();
    starter.fitter = Ref<game::CameraFitterController>(&fitter);
    // Takes whatever AddCamera stored; if that builder has not run yet, this Ref is made from a
    // null pointer.
    starter.sizing = Ref<game::CameraController>(parts.camera);

    if (screens.finger) {
        const Elements finger = BuildElements(AddCanvas(scene, *screens.finger), screens.finger->elements);
        GameObject& marker = finger.Object(kFingerMarker);
        marker.AddComponent<game::MouseFollow>().onlyAppearOnClick = true;
        marker.transform().SetLocalScale({0, 0, 0});  // nothing to show before the first press
    }
}

// Finds the battle screen first, then looks for the two height lines inside it, so lines placed on
// another screen do not count. The optional canvases are tested under the same conditions as in
// AddCameraFit, so leaving one out is accepted.
void CheckCameraFit(const content::ScreensContent& screens) {
    const content::ElementDef& battle = RequireControl(screens.file, screens.screens, {kBattleScreen, std::nullopt});
    RequireControl(screens.file, battle, kMaxHeightHelper);
    RequireControl(screens.file, battle, kMinHeightHelper);
    if (screens.loading) RequireControl(screens.file, *screens.loading, kLoadingScreen);
    if (screens.finger) RequireControl(screens.file, *screens.finger, kFingerMarker);
}

}  // namespace scenes
