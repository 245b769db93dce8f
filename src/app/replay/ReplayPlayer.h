#pragma once
// ReplayPlayer: plays a recording back in an engine. It first puts the engine where the battle
// started (the generator's state, the clock, the pointer, the game-wide manager's counters, then
// the load of the battle scene), then feeds each frame the input recorded for it, at the very start
// of that frame, exactly as the frame loop first received it. The save data is the caller's to
// arrange (the recording's starting values, in a store of their own).
//
// Two ways in: a fresh engine (--replay: the start scene makes the game-wide manager, which then
// takes the recorded counters), or the engine of the running game (the watch-replay control: the
// battle scene is loaded anew over it; the engine keeps its own frame count, which only grows).
#include <cstdint>

#include "app/replay/Recording.h"
#include "engine/core/Engine.h"

namespace app {

class ReplayPlayer {
public:
    enum class Start { FreshEngine, RunningGame };

    ReplayPlayer(engine::Engine& engine, Recording recording, Start start);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// Every recorded frame has run.
    bool done() const { return frame() >= _recording.LastFrame(); }
    /// The frames of the battle run so far, and how many it has.
    std::int64_t frame() const { return _engine.clock().frameCount() - _loadFrame; }
    std::int64_t lastFrame() const { return _recording.LastFrame(); }
    const Recording& recording() const { return _recording; }
    /// One shown frame of the replay: up to `frames` frames (fewer at its end), the render hook
    /// in the last of them when `shown`.
    void PlayShownFrame(int frames, bool shown);

private:
    void Feed();

    engine::Engine& _engine;
    Recording _recording;
    std::int64_t _loadFrame = 0;
    size_t _next = 0;
    engine::ScreenDescription _screen;
};

}  // namespace app
