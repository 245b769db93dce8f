#pragma once
// MenuSceneManager: the start scene's manager. The start scene can stand before the battle scene
// with a start control of its own (MenuUIManager); with ignoreMenu set it is skipped at once: on
// its first frame it loads the scene "Level" without showing anything.
#include "game/flow/SingletonMono.h"

namespace game {

class MenuSceneManager : public SingletonMono<MenuSceneManager> {
public:
    /// The scene the start scene leads to.

    /// `skip` is the authored ignoreMenu: skip the start scene at once.
    explicit MenuSceneManager(bool skip = false) : ignoreMenu(skip) {}

    void OnStart() override;

private:
    bool ignoreMenu;
};

}  // namespace game
