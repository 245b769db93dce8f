/*
 * Renders a recipe into one mono buffer. Synthesize sizes it to the latest voice end, then adds
 * each voice sample by sample: the gliding pitch advances a phase, WaveAt turns the phase into a
 * wave value, and the envelope scales it. The noise state runs on from voice to voice, so
 * reordering voices can change how noise sounds.
 */
#include "engine/services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// The last few milliseconds of a voice fade to silence, so a voice cut by its length never clicks.
constexpr float kFadeSeconds = 0.004f;

// Phase counts whole cycles, not radians. The three references are the caller's state, and only
// the noise wave touches them.
float WaveAt(SoundVoice::Wave wave, double phase, std::uint32_t& noise, float& held, double& lastCycle) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case SoundVoice::Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case SoundVoice::Wave::Square: return cycle < 0.5 ? 0.8f : -0.8f;
        case SoundVoice::Wave::Triangle: return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
        case SoundVoice::Wave::Noise:
            // A new random level at every cycle of the "pitch": low pitches rumble, high ones hiss.
            if (std::floor(phase) != lastCycle) {
                lastCycle = std::floor(phase);
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits fit a float exactly, giving levels from -1 to just under 1.
                held = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            }
            return held;
    }
    return 0.0f;
}

}  // namespace

SoundClip Synthesize(const SoundRecipe& recipe, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    float length = 0.0f;
    for (const SoundVoice& v : recipe.voices) length = std::max(length, v.offset + v.seconds);
    // The extra sample keeps the buffer from being empty, even with no voices.
    clip.samples.assign(static_cast<size_t>(length * static_cast<float>(sampleRate)) + 1, 0.0f);
    std::uint32_t noise = 0x2545F491u;
    for (const SoundVoice& v : recipe.voices) {
        const auto first = static_cast<size_t>(v.offset * static_cast<float>(sampleRate));
        const auto count = static_cast<size_t>(v.seconds * static_cast<float>(sampleRate));
        double phase = 0.0;
        float held = 0.0f;
        // No phase from 0 up has this cycle number, so the first noise sample draws a level.
        double lastCycle = -1.0;
        for (size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
            const float along = v.seconds > 0 ? t / v.seconds : 1.0f;
            const float hz = v.startHz + (v.endHz - v.startHz) * along;
            // Adding up steps keeps the wave continuous while the pitch glides.
            phase += static_cast<double>(hz) / sampleRate;
            // Decay time counts from the end of the attack, where exp(0) = 1 meets the top of the
            // ramp.
            float level = v.attack > 0 && t < v.attack ? t / v.attack : std::exp(-v.decay * (t - v.attack));
            level *= std::clamp((v.seconds - t) / kFadeSeconds, 0.0f, 1.0f);
            clip.samples[first + i] += v.gain * level * WaveAt(v.wave, phase, noise, held, lastCycle);
        }
    }
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

}  // namespace engine
