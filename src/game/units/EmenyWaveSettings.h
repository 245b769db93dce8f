#pragma once
// EmenyWaveSettings: the wave data of a battle, and the position of the spawning while it runs.
//
// The waves and coin boosts are authored and read-only; `wave` (counted from 1) and `spawnId` (the
// next step of the current wave) are the run-time position that the units manager's wave routine
// moves on through GetNextSpawn. The position always stays within the lists: GetNextSpawn answers
// none rather than read past them, and once the last wave is used up it keeps `wave` at the last
// wave and `spawnId` at its step count, and remembers that the spawning has ended, so the
// completion rate reads 1 from then on.
#include <optional>
#include <vector>

#include "game/units/EnemySpawn.h"
#include "game/units/EnemyWave.h"
#include "game/units/LevelWave.h"

namespace game {

class EmenyWaveSettings {
public:
    /// Every level's waves, as authored; the battle plays `enemyWaves`.
    std::vector<LevelWave> levelsWaves;
    /// The waves of this battle, first wave first.
    std::vector<EnemyWave> enemyWaves;
    /// Coin multiplier per wave: entry `wave` - 1 belongs to wave `wave`.
    std::vector<float> currencyBoost;

    /// Index, within the current wave, of the next spawn step to hand out.
    int spawnId = 0;
    /// The current wave number, counted from 1.
    int wave = 1;

    /// Back to the first step of wave 1; draws the battle progress display's first wave.
    void Init();
    /// The next spawn step, moving on to the next wave when the current one is used up (which
    /// clears the units manager's `enemiesKilledInWave`); none when no step is left.
    std::optional<EnemySpawn> GetNextSpawn();
    /// The share of wave `waveID` + 1 (counted from 0) whose groups are out: 1 for a finished
    /// wave, the groups already set out over its step count for the current one.
    float GetWaveCompletionRate(int waveID);
    /// The battle's progress, 0 to 1: finished waves count 1 / waves each, the current wave its share.
    float GetBattleCompletionRate();
    /// The coin multiplier of the current wave; 1 when none is authored for it.
    float GetCurrencyBoost() const;

    /// The level's waves and boosts become this battle's.
    void UseLevel(const LevelWave& level);

private:
    // The last group of the last wave is out. The current wave's share counts its groups handed
    // out but one (the last one handed out still waits for its delay), which falls one short once
    // nothing more is handed out.
    bool _spawningEnded = false;
};

}  // namespace game
