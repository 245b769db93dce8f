#pragma once
// TouchManager: turns the player's finger into die plays, and on a keyboard offers two
// development keys: "d" raises the scene root's game-over event, "space" its success event.
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace game {

class TouchManager : public SingletonMono<TouchManager> {
public:
    void OnUpdate() override;

protected:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    MainSceneManagerCache _mainSceneManager;
};

}  // namespace game
