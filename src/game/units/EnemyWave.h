#pragma once
// EnemyWave: the ordered spawn steps of one wave, and how long the game waits for the wave to be
// cleared once its last group is out.
#include <vector>

#include "game/units/EnemySpawn.h"

namespace game {

struct EnemyWave {
    /// The wave's spawn steps, in order; authored content holds at least one.
    std::vector<EnemySpawn> wave;
    /// The longest pause, in seconds, after the wave's last group before the next wave begins.
    float waveCompleteWaitTime = 0;
};

}  // namespace game
