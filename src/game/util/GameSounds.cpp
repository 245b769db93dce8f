#include "game/util/GameSounds.h"

namespace game::sounds {
namespace {

using Wave = engine::SoundVoice::Wave;

engine::SoundVoice Voice(Wave wave, float offset, float seconds, float fromHz, float toHz, float decay, float gain,
                         float attack = 0.004f) {
    return {wave, offset, seconds, fromHz, toHz, attack, decay, gain};
}

/// A short rising or falling tune of equal notes, for the end of a battle.
engine::SoundRecipe Tune(std::initializer_list<float> notes, float noteSeconds, Wave wave) {
    engine::SoundRecipe recipe;
    float at = 0.0f;
    for (float hz : notes) {
        recipe.voices.push_back(Voice(wave, at, noteSeconds * 1.6f, hz, hz, 5.0f, 0.35f, 0.01f));
        at += noteSeconds;
    }
    return recipe;
}

}  // namespace

const std::map<std::string, engine::SoundRecipe>& Recipes() {
    static const std::map<std::string, engine::SoundRecipe> recipes{
        // Dice: a rattle of clicks as the die lands, a soft lift, a thud.
        {kDieRolled, {{Voice(Wave::Noise, 0.00f, 0.05f, 5000, 3000, 60, 0.35f),
                       Voice(Wave::Noise, 0.06f, 0.04f, 4000, 2500, 70, 0.3f),
                       Voice(Wave::Triangle, 0.10f, 0.06f, 700, 500, 40, 0.3f)}}},
        {kDiePicked, {{Voice(Wave::Sine, 0, 0.08f, 500, 900, 25, 0.35f)}}},
        {kDieDropped, {{Voice(Wave::Sine, 0, 0.1f, 300, 120, 30, 0.5f), Voice(Wave::Noise, 0, 0.03f, 1500, 800, 90, 0.2f)}}},
        // Cards and units: a bright chime; a marching drum roll.
        {kCardPlayed, {{Voice(Wave::Triangle, 0, 0.18f, 880, 880, 12, 0.3f), Voice(Wave::Sine, 0.05f, 0.2f, 1320, 1320, 12, 0.25f)}}},
        {kUnitsSpawned, {{Voice(Wave::Noise, 0, 0.06f, 400, 200, 40, 0.35f), Voice(Wave::Noise, 0.08f, 0.06f, 400, 200, 40, 0.3f),
                          Voice(Wave::Square, 0, 0.12f, 220, 260, 20, 0.12f)}}},
        // Blows: a clang for swords, a deep thump for the heavy ones.
        {"hit_sword", {{Voice(Wave::Noise, 0, 0.05f, 6000, 4000, 70, 0.25f), Voice(Wave::Triangle, 0, 0.08f, 1200, 900, 45, 0.2f)}}},
        {"hit_heavy", {{Voice(Wave::Sine, 0, 0.14f, 140, 60, 25, 0.55f), Voice(Wave::Noise, 0, 0.05f, 900, 400, 60, 0.25f)}}},
        // Projectiles: a whistle of an arrow, the cannon's boom, the blast's long rumble.
        {kArrow, {{Voice(Wave::Noise, 0, 0.12f, 9000, 6000, 20, 0.18f), Voice(Wave::Sine, 0, 0.12f, 1800, 1100, 20, 0.12f)}}},
        {kCannonShot, {{Voice(Wave::Sine, 0, 0.2f, 110, 50, 18, 0.6f), Voice(Wave::Noise, 0, 0.12f, 1200, 300, 30, 0.35f)}}},
        {kBlast, {{Voice(Wave::Noise, 0, 0.45f, 700, 90, 8, 0.5f), Voice(Wave::Sine, 0, 0.3f, 80, 40, 10, 0.45f)}}},
        // The economy and the waves: a coin's ping, a horn for a new wave.
        {kCoinLanded, {{Voice(Wave::Sine, 0, 0.09f, 1760, 1760, 30, 0.25f), Voice(Wave::Sine, 0.03f, 0.12f, 2640, 2640, 30, 0.2f)}}},
        {kWaveBanner, {{Voice(Wave::Square, 0, 0.5f, 196, 220, 3, 0.15f, 0.04f), Voice(Wave::Triangle, 0, 0.5f, 392, 440, 3, 0.2f, 0.04f)}}},
        {kVictory, Tune({523.25f, 659.25f, 783.99f, 1046.5f}, 0.12f, Wave::Triangle)},
        {kDefeat, Tune({392.0f, 329.63f, 261.63f, 196.0f}, 0.18f, Wave::Triangle)},
        {kButton, {{Voice(Wave::Sine, 0, 0.05f, 1000, 1200, 50, 0.25f)}}},
    };
    return recipes;
}

std::map<std::string, engine::SoundClip> Synthesize(int sampleRate) {
    std::map<std::string, engine::SoundClip> clips;
    for (const auto& [name, recipe] : Recipes()) clips[name] = engine::Synthesize(recipe, sampleRate);
    return clips;
}

}  // namespace game::sounds
