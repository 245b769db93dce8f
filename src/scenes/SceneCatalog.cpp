/*
 * Ties each scene name to a function that builds the scene afresh. The functions hold shared
 * pointers, so content and templates live as long as the registrations, and the battle and level
 * scenes share one builder.
 */
#include "scenes/SceneCatalog.h"

#include "scenes/BattleScene.h"
#include "scenes/StartScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const content::GameContent> content,
                    std::shared_ptr<const ContentTemplates> templates) {
    manager.Register(kStartScene, [content](engine::Scene& scene) { BuildStartScene(scene, *content); });
    manager.Register(kBattleScene,
                     [content, templates](engine::Scene& scene) { BuildBattleScene(scene, *content, *templates); });
    manager.Register(kLevelScene,
                     [content, templates](engine::Scene& scene) { BuildBattleScene(scene, *content, *templates); });
}

}  // namespace scenes
