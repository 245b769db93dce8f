/*
 * Finds the camera at start, then works out its size or field of view from the screen each frame,
 * never going below the fitted size.
 */
#include "game/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "game/util/Utility.h"

namespace game {

void CameraController::OnStart() {
    _camera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    // Read once here, so a later switch of projection does not change the branch SizeCamera takes.
    _isOrtho = _camera && _camera->orthographic;
}

void CameraController::ChangeCameraSize() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // Long side over short, so portrait and landscape give the same ratio.
    const float aspect = std::max(w, h) / std::min(w, h);
    // To one decimal, halves to the even tenth (the default rounding mode of nearbyint).
    const float rounded = std::nearbyint(aspect * 10.0f) / 10.0f;
    // 1920 x 1080 rounds to 1.8 and widens; 2400 x 1080 rounds to 2.2 and does not.
    if (rounded >= 1.7f && rounded <= 1.8f) {
        orthoSceneWidthIphone += 0.5f;
        orthoSceneWidthIpad += 0.5f;
    }
}

float CameraController::OrthographicSizeFor(float sceneWidth, int width, int height) {
    // The size is half the visible height: width 10 on 1080 x 1920 gives about 8.89.
    return sceneWidth / float(width) * 0.5f * float(height);
}

float CameraController::VerticalFieldOfViewFor(float horizontalFoV, int width, int height) {
    // The tangent of the half angle scales with the side, not the angle itself: 90 degrees on 1000
    // x 2000 gives about 126.9.
    return 2.0f * std::atan(std::tan(horizontalFoV * 0.5f * 0.017453292f) * float(height) / float(width)) * 57.29578f;
}

void CameraController::SizeCamera() {
    engine::Camera* camera = _camera.get();
    if (!camera) return;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (_isOrtho) {
        const bool phone = Utility::GetDeviceType() == ENUM_Device_Type::Phone;
        const float sceneWidth = phone ? orthoSceneWidthIphone : orthoSceneWidthIpad;
        camera->SetOrthographicSize(std::max(OrthographicSizeFor(sceneWidth, width, height), fittedSize));
    } else {
        camera->SetFieldOfView(std::max(VerticalFieldOfViewFor(persHorizontalFoV, width, height), fittedSize));
    }
}

}  // namespace game
