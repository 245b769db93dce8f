#pragma once
// WavesLoader: reads the enemy waves of every level (content/waves.json) into plain records that
// name their units; the scene layer turns them into the wave data asset with the unit templates.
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
#include <vector>

#include "content/Json.h"
#include "content/UnitsLoader.h"

namespace content {

/// The most units one spawn step may set out, and the longest delay or wait, in seconds.
inline constexpr int kMaxStepUnits = 200;
inline constexpr float kMaxWaveSeconds = 600.0f;
inline constexpr float kMaxCurrencyBoost = 100.0f;

/// One spawn step: after `delay` seconds, `unitCount` units of the fighting unit `type`.
struct EnemySpawnDef {
    std::string type;
    int unitCount = 0;
    float delay = 0;
};

struct EnemyWaveDef {
    std::vector<EnemySpawnDef> wave;
    float waveCompleteWaitTime = 0;
};

struct LevelWaveDef {
    std::vector<EnemyWaveDef> enemyWaves;
    /// Coin multiplier of wave 1, 2, ...; the waves past its end pay 1.
    std::vector<float> currencyBoost;
};

/// Every level's waves, in catalogue order.
struct WavesContent {
    std::vector<LevelWaveDef> levelsWaves;
};

/// Every level's waves, checked against the unit records. `levelCount` is the number of levels of
/// the catalogue.
WavesContent LoadWaves(const Node& root, const UnitsContent& units, size_t levelCount);

}  // namespace content
