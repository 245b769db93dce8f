#pragma once
// AudioSource: a sound that an object plays (a hit, a pop-in). A play goes to the engine's audio
// (Audio.h) and is also counted on the source (how many, which clip last), which tests read. Like
// a speaker that is switched off, a source whose object is inactive does not play.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InternedName.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(const std::string& clipName) : clip(clipName) {}

    /// The authored name of the sound to play (one of a few names, shared by every unit's source).
    InternedName clip;
    float volume = 1.0f;

    void Play();
    /// Plays that happened since the source was made.
    int playCount() const { return _playCount; }
    /// The clip of the latest play; empty before the first.
    const std::string& lastPlayedClip() const { return _lastPlayed; }

private:
    int _playCount = 0;
    InternedName _lastPlayed;
};

}  // namespace engine
