/*
 * Records each clip before the backend outputs it; a switched-off service or an empty name does
 * neither.
 */
#include "engine/services/Audio.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioService::Play(const std::string& clip, float volume) {
    if (!enabled || clip.empty()) return;
    _played.push_back(clip);
    Output(clip, volume);
}

void Audio::Play(const std::string& clip, float volume) { Engine::Current().audio().Play(clip, volume); }

}  // namespace engine
