#pragma once
// Audio: the sound the game plays, by clip name ("coinLanded", "button"). The service keeps the
// names played, in order, whatever its backend (tests and the state dump read them); a backend
// makes them heard. The recording backend only keeps the names (headless runs, tests); the window
// opens the SDL backend (SdlAudio.h), which plays clips synthesized at start-up.
//
// Promises: playing never blocks the frame and never fails loudly (an unknown clip is silence);
// while the player's switch is off nothing is played, and so nothing is kept either.
#include <string>
#include <vector>

namespace engine {

class AudioService {
public:
    virtual ~AudioService() = default;
    /// Plays `clip` at `volume` (0 to 1) unless the switch is off.
    void Play(const std::string& clip, float volume = 1.0f);
    /// The clips played so far, in order.
    const std::vector<std::string>& played() const { return _played; }
    /// The player's switch.
    bool enabled = true;

protected:
    /// Makes the clip heard; the recording backend hears nothing.
    virtual void Output(const std::string& clip, float volume) = 0;

private:
    std::vector<std::string> _played;
};

class RecordingAudio final : public AudioService {
protected:
    void Output(const std::string&, float) override {}
};

/// The current engine's audio.
class Audio {
public:
    static void Play(const std::string& clip, float volume = 1.0f);
};

}  // namespace engine
