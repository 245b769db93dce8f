#include "engine/services/AudioSource.h"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    ++_playCount;
    _lastPlayed = clip;
}

}  // namespace engine
