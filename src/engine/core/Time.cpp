/*
 * Advances scaled and unscaled time side by side, once per BeginFrame, and exposes the current
 * engine's clock through static calls.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

void Clock::BeginFrame(float unscaledDelta) {
    _unscaledDelta = unscaledDelta;
    // The scale is sampled here, so changing it mid-frame leaves this frame's delta alone. At
    // scale 0.5, a 0.02 s frame adds 0.01 s of game time.
    _delta = unscaledDelta * timeScale;
    _unscaledTime += unscaledDelta;
    _time += _delta;
    ++_frameCount;
}

void Clock::Restore(const State& state, bool withFrameCount) {
    _time = state.time;
    _unscaledTime = state.unscaledTime;
    if (withFrameCount) _frameCount = state.frameCount;
    timeScale = state.timeScale;
    speed = state.speed;
    // No frame has run since the restore, so both deltas read zero until the next BeginFrame.
    _delta = _unscaledDelta = 0;
}

float Time::deltaTime() { return Engine::Current().clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledDeltaTime(); }
// The total accumulates in double and is narrowed only on reading, so rounding to float never
// builds up.
float Time::time() { return static_cast<float>(Engine::Current().clock().time()); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().clock().unscaledTime()); }
std::int64_t Time::frameCount() { return Engine::Current().clock().frameCount(); }
float Time::timeScale() { return Engine::Current().clock().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0 ? 0 : scale; }
int Time::speed() { return Engine::Current().clock().speed; }
void Time::SetSpeed(int speed) { Engine::Current().clock().speed = speed < 1 ? 1 : speed; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().clock().targetFrameRate = fps; }

}  // namespace engine
