/*
 * Resolves the game manager and scene root through the singleton registry, keeping each until it
 * dies.
 */
#include "game/flow/SceneContextManager.h"

#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"

namespace game {

GameManager* SceneContextManager::gameManager() {
    if (!_gameManager.alive()) _gameManager = SingletonMono<GameManager>::Instance();
    return _gameManager.get();
}

MainSceneManager* MainSceneManagerCache::Find() {
    SceneContextManager* context = SingletonMono<SceneContextManager>::Instance();
    // A null result, from a failed cast or no context, makes the next Get search again.
    _mainSceneManager = engine::Ref<MainSceneManager>(dynamic_cast<MainSceneManager*>(context));
    return _mainSceneManager.get();
}

}  // namespace game
