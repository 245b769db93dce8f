/*
 * Turns a press of the start control into a load of the battle scene.
 */
#include "game/flow/MenuUIManager.h"

#include "engine/core/Scene.h"
#include "game/flow/SceneNames.h"

namespace game {

void MenuUIManager::OnStartButtonClicked() { engine::LoadScene(kLevelSceneName); }

}  // namespace game
