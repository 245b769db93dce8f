#include "game/flow/MenuUIManager.h"

#include "engine/core/Scene.h"
#include "game/flow/MenuSceneManager.h"

namespace game {

void MenuUIManager::OnStartButtonClicked() { engine::LoadScene(MenuSceneManager::kLevelSceneName); }

}  // namespace game
