#include "scenes/SceneCatalog.h"

#include "game/flow/SceneNames.h"
#include "scenes/BattleScene.h"
#include "scenes/StartScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const SceneAssets> assets) {
    manager.Register(game::kStartSceneName, [assets](engine::Scene& scene) { BuildStartScene(scene, *assets); });
    // The battle scene answers to both of its names.
    for (const char* name : {game::kBattleSceneName, game::kLevelSceneName})
        manager.Register(name, [assets](engine::Scene& scene) { BuildBattleScene(scene, *assets); });
}

}  // namespace scenes
