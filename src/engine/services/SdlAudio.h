#pragma once
// SdlAudio: the window's sound, through SDL2's own audio device. The clips are handed over once,
// made at start-up; a play adds a voice that the device's callback mixes into its short buffers
// (at most kMaxVoices at once; the oldest gives way). The callback runs on SDL's audio thread and
// shares only the voice list with the game, under the device's lock.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/Audio.h"
#include "engine/services/SoundSynth.h"

namespace engine {

/// There is no device to play on (no sound card, no sound server); the message says why.
class AudioUnavailable : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SdlAudio final : public AudioService {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr size_t kMaxVoices = 16;

    /// Opens the default device; throws AudioUnavailable when there is none.
    explicit SdlAudio(std::map<std::string, SoundClip> clips);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

protected:
    void Output(const std::string& clip, float volume) override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
