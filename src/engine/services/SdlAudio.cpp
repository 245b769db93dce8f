/*
 * Mixes mono float clips into SDL's buffers. The constructor stores the clips, then opens and
 * starts the device; Output finds a clip and queues a voice for it; the callback adds up the
 * voices and drops the finished ones. A voice points straight into the clip map, so the map must
 * not change while the device is open.
 */
#include "engine/services/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

namespace engine {

struct SdlAudio::Mixer {
    struct Voice {
        const SoundClip* clip;
        size_t position;
        float volume;
    };
    std::map<std::string, SoundClip> clips;
    std::deque<Voice> voices;  // touched by the callback: only under the device's lock
    SDL_AudioDeviceID device = 0;

    static void Callback(void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<Mixer*>(self);
        auto* out = reinterpret_cast<float*>(stream);
        const size_t count = static_cast<size_t>(bytes) / sizeof(float);
        // The mix below adds to the buffer, so it has to start as silence.
        std::fill(out, out + count, 0.0f);
        for (Voice& voice : mixer.voices) {
            const std::vector<float>& samples = voice.clip->samples;
            // The position survives between callbacks: a clip of 700 samples fills one buffer of
            // 512, then the first 188 of the next.
            for (size_t i = 0; i < count && voice.position < samples.size(); ++i, ++voice.position)
                out[i] += samples[voice.position] * voice.volume;
        }
        std::erase_if(mixer.voices, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
        for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
};

SdlAudio::SdlAudio(std::map<std::string, SoundClip> clips) : _mixer(std::make_unique<Mixer>()) {
    _mixer->clips = std::move(clips);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw AudioUnavailable(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 23 ms: a tap is heard at once
    want.callback = &Mixer::Callback;
    want.userdata = _mixer.get();
    SDL_AudioSpec got{};
    // No format change is allowed, so SDL converts for the hardware and the callback can rely on
    // mono floats.
    _mixer->device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (_mixer->device == 0) {
        // The text is copied before the shutdown call can replace it. The destructor does not run
        // when a constructor throws, so the subsystem is released here.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioUnavailable(why);
    }
    SDL_PauseAudioDevice(_mixer->device, 0);
}

SdlAudio::~SdlAudio() {
    // Closing first ends the callback, which still uses the mixer; the mixer is freed after this
    // body.
    SDL_CloseAudioDevice(_mixer->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Output(const std::string& clip, float volume) {
    auto it = _mixer->clips.find(clip);
    if (it == _mixer->clips.end()) return;
    SDL_LockAudioDevice(_mixer->device);
    if (_mixer->voices.size() >= kMaxVoices) _mixer->voices.pop_front();
    _mixer->voices.push_back({&it->second, 0, std::clamp(volume, 0.0f, 1.0f)});
    SDL_UnlockAudioDevice(_mixer->device);
}

}  // namespace engine
