#include "game/units/EmenyWaveSettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/units/UnitsManager.h"

namespace game {

void EmenyWaveSettings::Init() {
    spawnId = 0;
    wave = 1;
    _spawningEnded = false;
    // The wave data is an asset, so it reaches the scene's progress display through the units
    // manager, which carries the display's hooks; a scene without either skips this.
    if (UnitsManager* units = UnitsManager::TryInstance(); units && units->timeline.init) units->timeline.init();
    engine::Log::Info(fmt::format("Wave settings ready, spawnId : {} wave : {}", spawnId, wave));
}

std::optional<EnemySpawn> EmenyWaveSettings::GetNextSpawn() {
    const int waves = static_cast<int>(enemyWaves.size());
    if (wave < 1 || wave > waves) return std::nullopt;
    if (spawnId >= static_cast<int>(enemyWaves[wave - 1].wave.size())) {
        // The last wave used up: nothing follows, and the position stays at its end (within the
        // lists) so that the completion rate keeps describing the battle that was played.
        if (wave == waves) {
            _spawningEnded = true;
            return std::nullopt;
        }
        if (UnitsManager* units = UnitsManager::TryInstance()) units->enemiesKilledInWave = 0;
        spawnId = 0;
        wave += 1;
    }
    const std::vector<EnemySpawn>& steps = enemyWaves[wave - 1].wave;
    if (spawnId < 0 || spawnId >= static_cast<int>(steps.size())) return std::nullopt;
    return steps[spawnId++];
}

float EmenyWaveSettings::GetWaveCompletionRate(int waveID) {
    if (waveID < 0 || waveID >= static_cast<int>(enemyWaves.size())) return 0.0f;
    const int total = static_cast<int>(enemyWaves[waveID].wave.size());
    // The current wave has handed out spawnId steps, the last of which is still waiting for its
    // delay; before the first hand-out nothing is out (never a negative share).
    const bool current = waveID + 1 == wave && !_spawningEnded;
    const int done = current ? std::max(0, spawnId - 1) : total;
    engine::Log::Info(fmt::format("{} {}", done, total));
    if (total == 0) return 0.0f;
    return static_cast<float>(done) / static_cast<float>(total);
}

float EmenyWaveSettings::GetBattleCompletionRate() {
    const int waves = static_cast<int>(enemyWaves.size());
    if (waves == 0) return 0.0f;
    float sum = 0.0f;
    for (int waveID = 0; waveID < wave && waveID < waves; ++waveID) {
        float rate = GetWaveCompletionRate(waveID) / static_cast<float>(waves);
        sum += rate;
        if (rate == 0.0f) break;  // a wave with nothing out yet: no later wave has begun
    }
    return sum;
}

float EmenyWaveSettings::GetCurrencyBoost() const {
    if (wave >= 1 && static_cast<int>(currencyBoost.size()) >= wave) return currencyBoost[wave - 1];
    return 1.0f;
}

void EmenyWaveSettings::UseLevel(const LevelWave& level) {
    enemyWaves = level.enemyWaves;
    currencyBoost = level.currencyBoost;
}

}  // namespace game
