#pragma once
// ParticleEffect: a burst or stream of particles, as data and timing; the drawing reads it later.
//
// An effect plays from Play until Stop, until its duration of game time has run out, or until its
// object is deactivated. With playOnStart it plays by itself each time its object becomes active (an
// effect shown by activating its object plays). An effect whose object is inactive cannot play:
// Play then does nothing. Every play that happens is counted, so tests and the state dump can see it.
// An effect that is not playing has nothing to do each frame, so it leaves the frame loop until it
// plays again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleEffect : public Component {
public:
    /// Plays whenever the object becomes active.
    bool playOnStart = true;
    /// Seconds of game time after which a play stops by itself; 0 or less plays until stopped.
    float duration = 1.0f;
    /// What the drawing shows: the particles' colour and how many one play emits.
    Color color;
    int burst = 20;

    ParticleEffect() { PauseFrameHooks(true); }

    /// Starts a play (again from the beginning when already playing).
    void Play();
    void Stop() {
        _playing = false;
        PauseFrameHooks(true);
    }
    bool isPlaying() const { return _playing; }
    /// Plays that happened since the effect was made.
    int playCount() const { return _playCount; }
    /// Seconds of game time since the current play began.
    float time() const { return _time; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    bool _playing = false;
    int _playCount = 0;
    float _time = 0;
};

}  // namespace engine
