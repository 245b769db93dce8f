#include "scenes/SceneCatalog.h"

#include "scenes/BattleScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const content::GameContent> content) {
    manager.Register(kBattleScene, [content](engine::Scene& scene) { BuildBattleScene(scene, *content); });
}

}  // namespace scenes
