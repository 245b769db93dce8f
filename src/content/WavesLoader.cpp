#include "content/WavesLoader.h"

#include <fmt/format.h>

namespace content {

std::string FightingUnitNames(const UnitTemplates& templates) {
    std::string names;
    for (const auto& [name, entry] : templates.byName)
        if (entry.kind == UnitTemplateKind::Attacker) names += (names.empty() ? "" : ", ") + name;
    return names;
}

namespace {

game::EnemySpawn ReadStep(const Node& node, const UnitTemplates& templates) {
    node.OnlyMembers({"type", "unitCount", "delay"}, "a spawn step");
    game::EnemySpawn step;
    const Node type = node["type"];
    step.type = templates.FindUnit(type.String(false));
    if (!step.type)
        type.Fail(fmt::format("the name of a fighting unit of the unit templates ({}); \"{}\" is not one",
                              FightingUnitNames(templates), type.String()));
    step.unitCount = node["unitCount"].Int(0, kMaxStepUnits);
    step.delay = node["delay"].Float(0.0f, kMaxWaveSeconds);
    return step;
}

game::EnemyWave ReadWave(const Node& node, const UnitTemplates& templates) {
    node.OnlyMembers({"wave", "waveCompleteWaitTime"}, "a wave");
    game::EnemyWave wave;
    for (const Node& step : node["wave"].Items(1)) wave.wave.push_back(ReadStep(step, templates));
    wave.waveCompleteWaitTime = node["waveCompleteWaitTime"].Float(0.0f, kMaxWaveSeconds);
    return wave;
}

game::LevelWave ReadLevel(const Node& node, const UnitTemplates& templates) {
    node.OnlyMembers({"enemyWaves", "currencyBoost"}, "a level");
    game::LevelWave level;
    for (const Node& wave : node["enemyWaves"].Items(1)) level.enemyWaves.push_back(ReadWave(wave, templates));
    if (auto boosts = node.Find("currencyBoost")) {
        std::vector<Node> items = boosts->Items();
        if (items.size() > level.enemyWaves.size())
            boosts->Fail(fmt::format("at most one coin boost per wave ({} waves), not {}", level.enemyWaves.size(),
                                     items.size()));
        for (const Node& boost : items) level.currencyBoost.push_back(boost.Float(0.0f, kMaxCurrencyBoost));
    }
    return level;
}

}  // namespace

game::EmenyWaveSettings LoadWaves(const Node& root, const UnitTemplates& templates, size_t levelCount) {
    root.OnlyMembers({"levels"}, "a waves file");
    const Node levels = root["levels"];
    std::vector<Node> items = levels.Items(1);
    if (items.size() != levelCount)
        levels.Fail(fmt::format("the waves of each of the {} levels of the level catalogue, not {}", levelCount,
                                items.size()));
    game::EmenyWaveSettings settings;
    for (const Node& level : items) settings.levelsWaves.push_back(ReadLevel(level, templates));
    return settings;
}

}  // namespace content
