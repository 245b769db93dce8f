#include "game/units/HealthBarController.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SameBits.h"
#include "engine/render/Camera.h"

namespace game {

using engine::Quaternion;
using engine::SameBits;
using engine::Vector3;

namespace {

// The rotation whose forward is `forward` and whose up leans toward `up`; none when the two are
// parallel or `forward` is zero (the bar then keeps its rotation).
bool LookRotation(Vector3 forward, Vector3 up, Quaternion& out) {
    Vector3 z = forward.Normalized();
    Vector3 x = Vector3::Cross(up, z).Normalized();
    if (z == Vector3::Zero() || x == Vector3::Zero()) return false;
    Vector3 y = Vector3::Cross(z, x);
    // Rotation matrix with columns x, y, z, to a quaternion.
    float trace = x.x + y.y + z.z;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        out = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2;
        out = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2;
        out = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2;
        out = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return true;
}

// The main camera, looked up once per frame: every bar of the battle asks for it, and the lookup
// walks the whole world. A camera that goes away within the frame is looked up again.
const engine::Camera* MainCameraThisFrame() {
    static engine::Ref<engine::Camera> camera;
    static bool found = false;
    static std::int64_t frame = -1;
    static const engine::Engine* engineOfFrame = nullptr;
    const engine::Engine& current = engine::Engine::Current();
    if (frame != engine::Time::frameCount() || engineOfFrame != &current || (found && !camera)) {
        camera = engine::Camera::main();
        found = camera.alive();
        frame = engine::Time::frameCount();
        engineOfFrame = &current;
    }
    return camera.get();
}

}  // namespace

void HealthBarController::ShowHealth(float fill, int health) {
    _fill = fill >= 1.0f ? 1.0f : (fill > 0.0f ? fill : 0.0f);
    _health = health;
    _healthShown = true;
    if (hpText) hpText->text = std::to_string(health);
}

std::string HealthBarController::text() const { return _healthShown ? std::to_string(_health) : std::string(); }

bool HealthBarController::visible() const { return gameObject().activeSelf(); }

bool HealthBarController::faced() const { return !SameBits(_facing, kNotFaced); }

void HealthBarController::OnLateUpdate() {
    const engine::Camera* camera = MainCameraThisFrame();
    if (!camera) return;
    engine::Transform& own = transform();
    const Vector3 from = camera->transform().position();
    const Vector3 at = own.position();
    // A bar that stands still under a still camera faces the same way as on the last frame: the
    // rotation is kept rather than worked out again (the same inputs give the same result).
    if (!faced() || !SameBits(from, _facedFrom) || !SameBits(at, _facedAt)) {
        Quaternion look;
        if (!LookRotation(from - at, {0, 1, 0}, look)) {
            _facing = kNotFaced;
            return;
        }
        static const Quaternion kFaceUp = Quaternion::AngleAxis(90, {1, 0, 0});  // the same every frame
        _facing = look * kFaceUp;
        _facedFrom = from;
        _facedAt = at;
    }
    own.SetRotation(_facing);
}

}  // namespace game
