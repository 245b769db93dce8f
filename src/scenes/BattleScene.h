#pragma once
// The battle scene ("MainCard", also reached as "Level"): the scene root, the game-wide manager
// (which survives from the first load on), the play-time counter, the development keys and the
// managers of the battle, each side added by its builder and wired through BattleParts.
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

void BuildBattleScene(engine::Scene& scene, const SceneAssets& assets);

/// The scene root's hold on the battle's managers, from what the builders put in `parts`.
void ConnectSceneRoot(const BattleParts& parts);

}  // namespace scenes
