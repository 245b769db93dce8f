#pragma once
// SceneContextManager: the registry key of the battle scene's root. Every component reaches the
// root through SingletonMono<SceneContextManager>; MainSceneManager is its only subclass.
#include "engine/core/Ref.h"
#include "game/flow/SingletonMono.h"

namespace game {

class GameManager;
class MainSceneManager;

class SceneContextManager : public SingletonMono<SceneContextManager> {
public:
    /// Units may act and bases may fall.
    bool gameHasStarted = false;
    /// Outcome of the battle that ended last: true after a success.
    bool isVictory = false;

protected:
    /// The game-wide GameManager, cached and looked up again once its target is gone.
    GameManager* gameManager();
    engine::Ref<GameManager> _gameManager;
};

/// The cached scene-root accessor that many components carry as `mainSceneManager`: the registered
/// scene context when it is a MainSceneManager, none otherwise.
class MainSceneManagerCache {
public:
    /// Inline: asked by every unit on every frame, and nearly always answered by the kept Ref.
    MainSceneManager* Get() {
        if (MainSceneManager* kept = _mainSceneManager.get()) return kept;
        return Find();
    }

private:
    /// Looks the root up again and keeps it.
    MainSceneManager* Find();
    engine::Ref<MainSceneManager> _mainSceneManager;
};

}  // namespace game
