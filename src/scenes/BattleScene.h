#pragma once
// The battle scene "MainCard": the scene root, the game-wide manager (which survives from the first
// load on), the play-time counter, the development keys and the managers of the battle.
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "scenes/ContentTemplates.h"

namespace scenes {

void BuildBattleScene(engine::Scene& scene, const content::GameContent& content, const ContentTemplates& templates);

}  // namespace scenes
