/*
 * Counts a play before the audio service may drop it, so muted plays count.
 */
#include "engine/services/AudioSource.h"

#include "engine/services/Audio.h"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    ++_playCount;
    _lastPlayed = clip;
    Audio::Play(clip, volume);
}

}  // namespace engine
