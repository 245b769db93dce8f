#pragma once
// LevelWave: the waves and coin boosts of one level, as authored. The scene builder copies the
// played level's pair into the battle's wave data; nothing reads a LevelWave during a battle.
#include <vector>

#include "game/units/EnemyWave.h"

namespace game {

struct LevelWave {
    std::vector<EnemyWave> enemyWaves;
    /// Coin multiplier per wave: entry w - 1 belongs to wave w.
    std::vector<float> currencyBoost;
};

}  // namespace game
