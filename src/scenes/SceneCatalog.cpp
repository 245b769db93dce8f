#include "scenes/SceneCatalog.h"

#include "scenes/BattleScene.h"
#include "scenes/StartScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const content::GameContent> content) {
    manager.Register(kStartScene, [content](engine::Scene& scene) { BuildStartScene(scene, *content); });
    manager.Register(kBattleScene, [content](engine::Scene& scene) { BuildBattleScene(scene, *content); });
    manager.Register(kLevelScene, [content](engine::Scene& scene) { BuildBattleScene(scene, *content); });
}

}  // namespace scenes
