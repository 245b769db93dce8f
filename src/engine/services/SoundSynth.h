#pragma once
// SoundSynth: short sound effects made in code, so that no sound file ships with the game. A
// sound is a few voices; each voice is a wave (sine, square, triangle or noise) gliding from one
// pitch to another under an envelope (a linear attack, then an exponential decay, faded out at its
// end so that nothing clicks), starting at an offset into the sound.
//
// Synthesis is a pure function of the recipe: the noise comes from the synthesizer's own small
// generator, never from the game's, so making the sounds at start-up changes no run.
#include <vector>

namespace engine {

struct SoundVoice {
    enum class Wave { Sine, Square, Triangle, Noise };
    Wave wave = Wave::Sine;
    /// Seconds into the sound at which the voice starts, and how long it lasts.
    float offset = 0.0f;
    float seconds = 0.1f;
    /// Pitch at the start and at the end of the voice, in hertz (noise: how fast it changes).
    float startHz = 440.0f;
    float endHz = 440.0f;
    /// Seconds of the attack; how fast the decay falls (per second, 0 holds the level).
    float attack = 0.005f;
    float decay = 8.0f;
    float gain = 0.5f;
};

struct SoundRecipe {
    std::vector<SoundVoice> voices;
};

/// Mono samples from -1 to 1.
struct SoundClip {
    int sampleRate = 22050;
    std::vector<float> samples;
};

SoundClip Synthesize(const SoundRecipe& recipe, int sampleRate);

}  // namespace engine
