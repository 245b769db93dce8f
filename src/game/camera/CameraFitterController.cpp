/*
 * Fits the view in a coroutine: measure in world units what the band shows, widen, measure again,
 * then yield until the end of the frame. Init has to come first, because it finds the camera and
 * sets the target _boundSize that AdjustCamToBound compares with _currrentBoundSize. AdjustCam is
 * the other loop, which stops on projected object positions instead of sizes. Both run between
 * Begin and End, which handle the loading screen, the step count and the completion event.
 */
#include "game/camera/CameraFitterController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "game/camera/CameraController.h"

namespace game {

namespace {

engine::GameObject* FindNamed(const char* name) { return engine::Engine::Current().world().Find(name); }

/// A helper's line: its world y (screen pixels on an overlay canvas) over the screen height.
void ReadLine(const char* helper, float& line) {
    // A missing helper leaves the line at its present value. A helper at y 1600 on a screen 2000
    // pixels high gives 0.8.
    if (engine::GameObject* object = FindNamed(helper))
        line = object->transform().position().y / float(engine::Screen::height());
}

/// Where the ray from `camera` through the screen point first hits a collider; the origin when
/// nothing is hit.
engine::Vector3 HitUnder(const engine::Camera& camera, engine::Vector2 screenPoint) {
    auto hit = engine::Physics::Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0}));
    // When both corner rays miss, both points are the origin, so the measured size is 0 by 0 and
    // counts as too small for a real rectangle.
    return hit ? hit->point : engine::Vector3{0, 0, 0};
}

}  // namespace

void CameraFitterController::Init() {
    cam = engine::Ref<engine::Camera>(engine::Camera::main());
    // Init writes two entries; a shorter authored list grows to hold them.
    if (objectToFit.size() < 2) objectToFit.resize(2);
    engine::GameObject* bottomRight = FindNamed("BottomRight");
    engine::GameObject* topLeft = FindNamed("TopLeft");
    // Entry 0 is the bottom right, entry 1 the top left. A corner that was not found is stored as
    // an empty reference, which the routines and CheckIfFit test for.
    objectToFit[0] = engine::Ref<engine::GameObject>(bottomRight);
    objectToFit[1] = engine::Ref<engine::GameObject>(topLeft);
    ReadLine("MaxHeightHelper", MaxHeight);
    ReadLine("MinHeightHelper", MinHeight);
    if (bottomRight && topLeft) {
        const engine::Vector3 a = topLeft->transform().position(), b = bottomRight->transform().position();
        // Absolute differences make the corners' order irrelevant: (-3, 5) and (3, -5) give 6 by
        // 10.
        _boundSize = {std::fabs(a.x - b.x), std::fabs(a.y - b.y)};
    } else {
        engine::Log::Error(fmt::format("The camera cannot fit the battlefield: no scene object named \"{}\"",
                                       topLeft ? "BottomRight" : "TopLeft"));
        // With a zero target the loop in AdjustCamToBound has nothing to reach, so it takes no
        // step and CameraInitDone is still raised.
        _boundSize = {0, 0};
    }
    StartRoutine(AdjustCamToBound());
}

void CameraFitterController::SetObjectToFit(std::vector<engine::Ref<engine::GameObject>> objects) {
    objectToFit = std::move(objects);
    StartRoutine(AdjustCamToBound());
}

void CameraFitterController::CalculateCurrentBoundSize() {
    const engine::Camera* camera = cam.get();
    if (!camera) return;
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    // On a 1000 by 2000 screen with lines at 0.9 and 0.2, the rays pass through pixels (0, 1800)
    // and (1000, 400). Differences in z between the hits are ignored.
    const engine::Vector3 p1 = HitUnder(*camera, {0, MaxHeight * height});
    const engine::Vector3 p2 = HitUnder(*camera, {width, MinHeight * height});
    _currrentBoundSize = {std::fabs(p1.x - p2.x), std::fabs(p1.y - p2.y)};
}

void CameraFitterController::Widen() {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    auto* controller = camera->gameObject().GetComponent<CameraController>();
    if (camera->orthographic) {
        currentFov += 0.5f;
        camera->SetOrthographicSize(currentFov);
    } else {
        currentFov += 1.0f;
        if (!zoomActive) {
            // Moving back leaves the field of view to the sizing.
            camera->transform().SetPosition(camera->transform().position() - camera->transform().forward() * 0.5f);
            return;
        }
        camera->SetFieldOfView(currentFov);
    }
    // Reached only when currentFov was really applied to the camera; it holds an orthographic size
    // or a field of view, depending on the projection.
    if (controller) controller->fittedSize = currentFov;
}

void CameraFitterController::Begin() {
    _running = true;
    _steps = 0;
    if (loadingScreen) loadingScreen->SetActive(true);
    // Widen adds to currentFov, so it has to start from the camera's present view; a value left
    // from an earlier run would make the first step jump.
    if (const engine::Camera* camera = cam.get())
        currentFov = camera->orthographic ? camera->orthographicSize() : camera->fieldOfView();
}

void CameraFitterController::End() {
    // Cleared before the event is raised, so listeners already see running() as false and the
    // loading screen hidden.
    _running = false;
    if (loadingScreen) loadingScreen->SetActive(false);
    CameraInitDone.Invoke();
}

engine::Routine CameraFitterController::AdjustCamToBound() {
    // Waits a single frame for the first entry, then goes on whether or not it has appeared.
    if (objectToFit.empty() || !objectToFit.front()) co_await engine::NextFrame{};
    Begin();
    CalculateCurrentBoundSize();
    // Both axes must be covered. Measuring before the loop lets a view that is already wide enough
    // finish with 0 steps; an orthographic size going from 5 to 7 takes 4 steps, hence 4 frames.
    while ((_currrentBoundSize.y < _boundSize.y || _currrentBoundSize.x < _boundSize.x) && _steps < kBoundStepLimit) {
        Widen();
        CalculateCurrentBoundSize();
        ++_steps;
        co_await engine::WaitForEndOfFrame{};
    }
    End();
}

engine::Routine CameraFitterController::AdjustCam() {
    if (objectToFit.empty() || !objectToFit.front()) co_await engine::NextFrame{};
    Begin();
    while (!CheckIfFit() && _steps < kFitStepLimit) {
        Widen();
        // The loop's exit does not depend on this measurement; it keeps currrentBoundSize()
        // current for callers.
        CalculateCurrentBoundSize();
        ++_steps;
        co_await engine::WaitForEndOfFrame{};
    }
    End();
}

// An empty list counts as fitting, so AdjustCam then ends without widening.
bool CameraFitterController::CheckIfFit() const {
    for (const engine::Ref<engine::GameObject>& object : objectToFit) {
        // A missing entry has no position to fit (the scene lost it): it cannot hold the fit up.
        if (!object) continue;
        if (!IsPosInBound(object->transform().position())) return false;
    }
    return true;
}

bool CameraFitterController::IsPosInBound(engine::Vector3 position) const {
    const engine::Camera* camera = cam.get();
    if (!camera) return false;
    const engine::Vector3 s = camera->WorldToScreenPoint(position);
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    if (s.x < 0 || s.x > width) return false;
    // With lines at 0.2 and 0.9 on a height of 2000, y from 400 to 1800 is accepted.
    if (s.y < MinHeight * height) return false;
    if (s.y > MaxHeight * height) return false;
    return true;
}

bool CameraFitterController::IsPosInCam(engine::Vector3 position) const {
    const engine::Camera* camera = cam.get();
    if (!camera) return false;
    const engine::Vector3 s = camera->WorldToScreenPoint(position);
    return s.x >= 0 && s.x <= float(engine::Screen::width()) && s.y >= 0 && s.y <= float(engine::Screen::height());
}

void CameraFitterController::CenterCamToBound() {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    const float height = float(engine::Screen::height());
    const float z = camera->transform().position().z;
    const float yMin = camera->ScreenToWorldPoint({0, MinHeight * height, z}).y;
    const float yMax = camera->ScreenToWorldPoint({0, MaxHeight * height, z}).y;
    // Replaces the measured size, with a width of 0, until CalculateCurrentBoundSize runs again.
    _currrentBoundSize = {0, yMin - yMax};
    if (yMin - yMax >= _boundSize.y) {
        engine::Vector3 p = camera->transform().position();
        p.y = 0;
        camera->transform().SetPosition(p);
    }
}

}  // namespace game
