/*
 * Turns the parsed JSON of the waves into plain records, working from the top down: levels, then
 * waves, then spawn steps. At each depth unknown members are refused before the values are read.
 * The unit records are handed down through the calls because only the innermost reader checks
 * names against them.
 */
#include "content/WavesLoader.h"

#include <fmt/format.h>

namespace content {

namespace {

EnemySpawnDef ReadStep(const Node& node, const UnitsContent& units) {
    node.OnlyMembers({"type", "unitCount", "delay"}, "a spawn step");
    EnemySpawnDef step;
    // Kept as its own node so that a failure is raised on this member and not on the whole step.
    const Node type = node["type"];
    step.type = type.String(false);
    if (!units.IsFightingUnit(step.type))
        type.Fail(fmt::format("the name of a fighting unit of the unit templates ({}); \"{}\" is not one",
                              FightingUnitNames(units), step.type));
    step.unitCount = node["unitCount"].Int(0, kMaxStepUnits);
    step.delay = node["delay"].Float(0.0f, kMaxWaveSeconds);
    return step;
}

EnemyWaveDef ReadWave(const Node& node, const UnitsContent& units) {
    node.OnlyMembers({"wave", "waveCompleteWaitTime"}, "a wave");
    EnemyWaveDef wave;
    for (const Node& step : node["wave"].Items(1)) wave.wave.push_back(ReadStep(step, units));
    wave.waveCompleteWaitTime = node["waveCompleteWaitTime"].Float(0.0f, kMaxWaveSeconds);
    return wave;
}

LevelWaveDef ReadLevel(const Node& node, const UnitsContent& units) {
    node.OnlyMembers({"enemyWaves", "currencyBoost"}, "a level");
    LevelWaveDef level;
    for (const Node& wave : node["enemyWaves"].Items(1)) level.enemyWaves.push_back(ReadWave(wave, units));
    if (auto boosts = node.Find("currencyBoost")) {
        // The boosts can be checked only once the waves above are read. With two waves, [1, 1.25,
        // 2] is refused, while [1] passes and leaves the second wave without an entry.
        std::vector<Node> items = boosts->Items();
        if (items.size() > level.enemyWaves.size())
            boosts->Fail(fmt::format("at most one coin boost per wave ({} waves), not {}", level.enemyWaves.size(),
                                     items.size()));
        for (const Node& boost : items) level.currencyBoost.push_back(boost.Float(0.0f, kMaxCurrencyBoost));
    }
    return level;
}

}  // namespace

WavesContent LoadWaves(const Node& root, const UnitsContent& units, size_t levelCount) {
    root.OnlyMembers({"levels"}, "a waves file");
    const Node levels = root["levels"];
    std::vector<Node> items = levels.Items(1);
    // Position alone ties an entry to its level, so the counts must match exactly.
    if (items.size() != levelCount)
        levels.Fail(fmt::format("the waves of each of the {} levels of the level catalogue, not {}", levelCount,
                                items.size()));
    WavesContent waves;
    for (const Node& level : items) waves.levelsWaves.push_back(ReadLevel(level, units));
    return waves;
}

}  // namespace content
