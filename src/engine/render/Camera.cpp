#include "engine/render/Camera.h"

#include <vector>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A perspective camera cannot divide by a depth of zero; a point in the camera's own plane is
// projected as if it lay this far in front of it.
constexpr float kMinimumDepth = 1e-6f;

// NaN would slip through every clamp below; it falls back to the lowest allowed value instead.
float AtLeast(float value, float lowest) { return value >= lowest ? value : lowest; }
}  // namespace

void Camera::SetOrthographicSize(float size) { _orthographicSize = AtLeast(size, kMinimumExtent); }

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::min(AtLeast(degrees, kMinimumFieldOfView), kMaximumFieldOfView);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _near = AtLeast(nearPlane, kMinimumExtent);
    _far = AtLeast(farPlane, _near + kMinimumExtent);
}

void Camera::SetPixelSize(int width, int height) {
    _pixelWidth = std::max(width, 1);
    _pixelHeight = std::max(height, 1);
}

float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return _orthographicSize;
    return depth * std::tan(_fieldOfView * 0.5f * kDegToRad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    return ViewToViewportPoint(t.rotation().Inverse() * (world - t.position()));
}

Vector3 Camera::ViewToViewportPoint(Vector3 view) const {
    float depth = view.z;
    if (!orthographic && std::abs(depth) < kMinimumDepth) depth = depth < 0.0f ? -kMinimumDepth : kMinimumDepth;
    float halfHeight = HalfHeightAt(depth);
    float halfWidth = halfHeight * aspect();
    return {0.5f + view.x / (2.0f * halfWidth), 0.5f + view.y / (2.0f * halfHeight), view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = HalfHeightAt(viewport.z);
    float halfWidth = halfHeight * aspect();
    Vector3 view{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    Vector3 direction = orthographic ? transform().forward() : origin - transform().position();
    return Ray{origin, direction};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(_pixelWidth), screen.y / static_cast<float>(_pixelHeight), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(_pixelWidth), viewport.y * static_cast<float>(_pixelHeight), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Camera::ScreenProjection::ScreenProjection(const Camera& camera)
    : _camera(camera), _toView(camera.transform().rotation().Inverse()), _position(camera.transform().position()) {}

Vector3 Camera::ScreenProjection::WorldToScreenPoint(Vector3 world) const {
    return _camera.ViewportToScreenPoint(_camera.ViewToViewportPoint(_toView * (world - _position)));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

namespace {
// Every created camera in creation order, so the main-camera lookup walks a handful of cameras
// instead of every component of the world (health bars, dice and the pointer ask every frame).
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnCreate() { Cameras().push_back(this); }

void Camera::OnDestroy() { std::erase(Cameras(), this); }

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    World& world = Engine::Current().world();
    for (Camera* camera : Cameras())
        if (&camera->gameObject().world() == &world && camera->isMain && camera->isActiveAndEnabled() &&
            !camera->gameObject().markedForDestroy())
            return camera;
    return nullptr;
}

}  // namespace engine
