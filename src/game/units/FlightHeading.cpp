/*
 * Keeps the object's position from the previous frame, projects it and the current one through the
 * main camera, and writes the angle between them to the shapes. OnStart seeds the stored position,
 * so the first step is measured from there.
 */
#include "game/units/FlightHeading.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

namespace game {

namespace {

// Steps shorter than this (in screen pixels) keep the last heading: a resting arrow does not spin.
constexpr float kMinimumStep = 1e-4f;

}  // namespace

// The signs of both parts pick the quadrant: (0, 1) gives 90, (-1, 0) gives 180 and (0, -1) gives
// -90.
float FlightHeading::HeadingDegrees(float dx, float dy) {
    return std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
}

void FlightHeading::OnStart() { _last = transform().position(); }

void FlightHeading::OnLateUpdate() {
    const engine::Vector3 here = transform().position();
    engine::Vector3 from = _last;
    engine::Vector3 to = here;
    _last = here;
    // Both points go through this frame's camera, so camera movement alone makes no step; without
    // a camera, world x and y are used.
    if (engine::Camera* camera = engine::Camera::main()) {
        from = camera->WorldToScreenPoint(from);
        to = camera->WorldToScreenPoint(to);
    }
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::abs(dx) < kMinimumStep && std::abs(dy) < kMinimumStep) return;
    const float degrees = HeadingDegrees(dx, dy);
    for (engine::ShapeRenderer* shape : gameObject().GetComponentsInChildren<engine::ShapeRenderer>(true))
        shape->shape.rotation = degrees;
}

}  // namespace game
