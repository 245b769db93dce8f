/*
 * Loads the level counters and play time from the save at creation, then counts play time in
 * memory frame by frame and writes the total back on quit.
 */
#include "game/flow/GameManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveUtils.h"

namespace game {

void GameManager::OnCreate() {
    SingletonMono::OnCreate();
    engine::DontDestroyOnLoad(gameObject());
    engine::Time::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(false);
    _currentLevel = SaveUtils::GetCurrentLevel();
    // Taken as saved, with no bounds check here; MainSceneManager wraps it to 0 when it reaches
    // the catalogue's length.
    levelToPlay = SaveUtils::GetLevelToPlay();
    totalPlayTime = SaveUtils::GetTotalPlayTime();
    GameSettings::Apply();  // the player's sound and haptics switches hold from the first scene on
}

void GameManager::OnUpdate() { totalPlayTime += engine::Time::deltaTime(); }

void GameManager::OnQuit() { SaveUtils::SetTotalPlayTime(totalPlayTime); }

}  // namespace game
