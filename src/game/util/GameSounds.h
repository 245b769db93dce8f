#pragma once
// GameSounds: the game's sound effects, by the names the game plays them under, and the recipes
// they are synthesized from at start-up (no sound file ships). The units' hit sounds are authored
// in content/units.json by name ("hit_sword", "hit_heavy"); the others are played by the game's
// own code at the moments their names say.
#include <map>
#include <string>

#include "engine/services/SoundSynth.h"

namespace game::sounds {

inline constexpr const char* kDieRolled = "dieRolled";
inline constexpr const char* kDiePicked = "diePicked";
inline constexpr const char* kDieDropped = "dieDropped";
inline constexpr const char* kCardPlayed = "cardPlayed";
inline constexpr const char* kUnitsSpawned = "unitsSpawned";
inline constexpr const char* kArrow = "arrow";
inline constexpr const char* kCannonShot = "cannonShot";
inline constexpr const char* kBlast = "blast";
inline constexpr const char* kCoinLanded = "coinLanded";
inline constexpr const char* kWaveBanner = "waveBanner";
inline constexpr const char* kVictory = "victory";
inline constexpr const char* kDefeat = "defeat";
inline constexpr const char* kButton = "button";

/// Every sound of the game, by name.
const std::map<std::string, engine::SoundRecipe>& Recipes();
/// Every sound synthesized at `sampleRate`.
std::map<std::string, engine::SoundClip> Synthesize(int sampleRate);

}  // namespace game::sounds
