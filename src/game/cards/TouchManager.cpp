#include "game/cards/TouchManager.h"

#include "engine/input/Input.h"
#include "game/flow/MainSceneManager.h"

namespace game {

void TouchManager::OnUpdate() {
    if (engine::Input::GetKeyDown("d"))
        if (auto* root = mainSceneManager()) root->OnGameOver.Invoke();
    if (engine::Input::GetKeyDown("space"))
        if (auto* root = mainSceneManager()) root->OnSuccess.Invoke();
}

}  // namespace game
