#pragma once
// Time: the clock of the frame loop. Game time is scaled by timeScale; unscaled time is not.
// Headless runs step a fixed 1/60 s, so nothing depends on the wall clock.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    /// Starts a frame that lasted `unscaledDelta` seconds of real (or fixed) time.
    void BeginFrame(float unscaledDelta);

    float deltaTime() const { return _delta; }
    float unscaledDeltaTime() const { return _unscaledDelta; }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    std::int64_t frameCount() const { return _frameCount; }
    float timeScale = 1.0f;
    int targetFrameRate = -1;

private:
    float _delta = 0, _unscaledDelta = 0;
    double _time = 0, _unscaledTime = 0;
    std::int64_t _frameCount = 0;
};

/// The current engine's clock, with the game's spelling.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
