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
    /// The battle speed of a fixed-step engine: how many ordinary frames make one shown frame. At 2
    /// the game steps two frames of kFixedStep per shown frame, so game time advances frame for
    /// frame exactly as at 1 and a run plays out the same, only twice as fast to the eye. While
    /// game time stands still (timeScale 0) a shown frame is one frame, so whatever runs on
    /// unscaled time (a pause overlay) keeps its own pace.
    int speed = 1;
    int FramesPerShownFrame() const { return timeScale == 0.0f ? 1 : (speed < 1 ? 1 : speed); }

    /// Everything the clock holds, to carry a run's clock into another engine (a replay).
    struct State {
        double time = 0, unscaledTime = 0;
        std::int64_t frameCount = 0;
        float timeScale = 1.0f;
        int speed = 1;
    };
    State Save() const { return {_time, _unscaledTime, _frameCount, timeScale, speed}; }
    /// Takes `state` over; the frame count only when `withFrameCount` (a running engine keeps its
    /// own, which caches keyed by frame rely on never going back).
    void Restore(const State& state, bool withFrameCount);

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
    /// The battle speed (Clock::speed): 1 or more frames per shown frame.
    static int speed();
    static void SetSpeed(int speed);
};

}  // namespace engine
