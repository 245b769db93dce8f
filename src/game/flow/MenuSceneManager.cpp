/*
 * Loads the battle scene from the first-frame hook when ignoreMenu is set, and otherwise does
 * nothing.
 */
#include "game/flow/MenuSceneManager.h"

#include "engine/core/Scene.h"
#include "game/flow/SceneNames.h"

namespace game {

void MenuSceneManager::OnStart() {
    if (ignoreMenu) engine::LoadScene(kLevelSceneName);
}

}  // namespace game
