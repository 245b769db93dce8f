/*
 * Plays a refusal on `body` in two timed phases: Refused records its world position and restarts
 * the clock, then OnLateUpdate drives a fading sideways swing and an eased flight, until the clock
 * returns to -1.
 */
#include "game/dice/WorldDieShake.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace game {

using engine::Vector3;

namespace {
// Swings of the shake.
constexpr float kSwings = 3.0f;
}  // namespace

void WorldDieShake::Refused() {
    if (!body) return;
    _refusedAt = body->transform().position();
    _elapsed = 0;
}

void WorldDieShake::OnLateUpdate() {
    if (!body || _elapsed < 0) return;
    // Unscaled: the answer to the finger, whatever the battle's time does.
    _elapsed += engine::Time::unscaledDeltaTime();
    // Read afresh each frame, so the flight still ends on the die if it moves meanwhile.
    const Vector3 home = transform().position();
    if (_elapsed < kShakeSeconds) {
        const float t = _elapsed / kShakeSeconds;
        const float swing = kShakeSwing * (1.0f - t) * std::sin(t * kSwings * 2.0f * std::numbers::pi_v<float>);
        body->transform().SetPosition(_refusedAt + Vector3{swing, 0.0f, 0.0f});
        return;
    }
    const float t = (_elapsed - kShakeSeconds) / kFlightSeconds;
    if (t >= 1.0f) {
        body->transform().SetLocalPosition(Vector3::Zero());
        _elapsed = -1;
        return;
    }
    // Fast start, soft landing: at t = 0.5 the body has covered 0.75 of the way.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    body->transform().SetPosition(_refusedAt + (home - _refusedAt) * eased);
}

}  // namespace game
