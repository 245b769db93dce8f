#pragma once
// WavesLoader: reads the enemy waves of every level (content/waves.json) into the wave data asset.
//
//   {"levels": [                                    one entry per level of the catalogue, in order
//     {"currencyBoost": [1, 1.25],                  coin multiplier of wave 1, 2, ... (missing: 1)
//      "enemyWaves": [
//        {"waveCompleteWaitTime": 20,               seconds the game waits for the wave to be cleared
//         "wave": [{"type": "EnemySoldier",         a fighting unit of content/units.json
//                   "unitCount": 3,                 how many the step sets out
//                   "delay": 2}]}]}]}               seconds before the group is set out
//
// Refused with a ContentError naming the file, the JSON path and the reason: a level count that
// differs from the catalogue's, a level without waves, a wave without steps, a negative count,
// delay, wait time or boost, more boosts than waves, a step type that names no fighting unit, and
// any member the reader does not know.
#include <cstddef>
#include <string>

#include "content/Json.h"
#include "content/UnitTemplatesLoader.h"
#include "game/units/EmenyWaveSettings.h"

namespace content {

/// The most units one spawn step may set out, and the longest delay or wait, in seconds.
inline constexpr int kMaxStepUnits = 200;
inline constexpr float kMaxWaveSeconds = 600.0f;
inline constexpr float kMaxCurrencyBoost = 100.0f;

/// The names of the fighting units (what a wave step may set out), comma-separated, for messages.
std::string FightingUnitNames(const UnitTemplates& templates);

/// Every level's waves, in `levelsWaves`; the battle's own lists are left empty for the scene to
/// fill with the level it plays. `levelCount` is the number of levels of the catalogue.
game::EmenyWaveSettings LoadWaves(const Node& root, const UnitTemplates& templates, size_t levelCount);

}  // namespace content
