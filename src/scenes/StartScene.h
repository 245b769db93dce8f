#pragma once
// The start scene: the first scene the application opens. It holds the game-wide GameManager, which
// survives every later load, and the start scene's MenuSceneManager, which (authored to skip the
// start scene) loads the scene "Level" on its first frame; "Level" is the battle scene. When it does
// not skip, a title and a start control wait for the player (MenuUIManager), laid out by the
// "start" canvas of content/screens.json, whose `startButton` the scene binds.
#include "engine/core/Scene.h"
#include "scenes/SceneAssets.h"

namespace game {
class GameManager;
}

namespace scenes {

/// Builds the start scene; `ignoreMenu` skips it at once (the battle scene has its own menu).
void BuildStartScene(engine::Scene& scene, const SceneAssets& assets, bool ignoreMenu = true);

/// The game-wide manager with its authored data: the level catalogue, the currencies' icons, the
/// die kinds and the card catalogue.
game::GameManager& AddGameManager(engine::Scene& scene, const SceneAssets& assets);

/// Throws a ContentError naming screens.json unless the title screen has its start control.
void CheckStartScreen(const content::ScreensContent& screens);

}  // namespace scenes
