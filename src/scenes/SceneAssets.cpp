#include "scenes/SceneAssets.h"

#include <utility>

#include "scenes/CameraSetup.h"
#include "scenes/CardTemplates.h"
#include "scenes/ScreensSetup.h"
#include "scenes/ServicesSetup.h"
#include "scenes/StartScene.h"
#include "scenes/TouchSetup.h"

namespace scenes {

namespace {

/// The waves as the battle plays them: each step sets out the template of its unit. The battle's
/// own lists stay empty for the scene to fill with the level it plays.
game::EmenyWaveSettings BuildWaveSettings(const content::WavesContent& waves, const UnitTemplates& units) {
    game::EmenyWaveSettings settings;
    for (const content::LevelWaveDef& authoredLevel : waves.levelsWaves) {
        game::LevelWave level;
        for (const content::EnemyWaveDef& authoredWave : authoredLevel.enemyWaves) {
            game::EnemyWave wave;
            for (const content::EnemySpawnDef& step : authoredWave.wave)
                wave.wave.push_back({units.FindUnit(step.type), step.unitCount, step.delay});
            wave.waveCompleteWaitTime = authoredWave.waveCompleteWaitTime;
            level.enemyWaves.push_back(std::move(wave));
        }
        level.currencyBoost = authoredLevel.currencyBoost;
        settings.levelsWaves.push_back(std::move(level));
    }
    return settings;
}

}  // namespace

std::shared_ptr<const SceneAssets> MakeSceneAssets(std::shared_ptr<const content::GameContent> content) {
    // The layouts are checked for every control the builders bind now, so that a screen is never
    // found wanting while a scene is built.
    if (content->screens) {
        CheckScreens(*content->screens);
        CheckStartScreen(*content->screens);
        CheckTutorial(*content->screens);
        CheckAdverts(*content->screens);
        CheckCameraFit(*content->screens);
    }
    auto assets = std::make_shared<SceneAssets>();
    if (content->units) {
        // Content without a palette (tests of other parts) draws its units and cards in black.
        const content::WorldColors colors = content->palette ? content->palette->world : content::WorldColors{};
        assets->units = std::make_shared<const UnitTemplates>(BuildUnitTemplates(*content->units, colors));
        if (content->cards)
            assets->cards =
                std::make_shared<const game::CardDataList>(BuildCardDataList(*content->cards, *assets->units, colors));
        if (content->waves)
            assets->waves = std::make_shared<const game::EmenyWaveSettings>(BuildWaveSettings(*content->waves, *assets->units));
    }
    assets->content = std::move(content);
    return assets;
}

}  // namespace scenes
