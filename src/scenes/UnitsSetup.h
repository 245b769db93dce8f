#pragma once
// The battle scene's units side: the world object that carries the battlefield, the walkable
// field, the object pool, the units manager with its templates and the level's waves, and the coin
// counter on its screen overlay.
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "scenes/ContentTemplates.h"

namespace scenes {

/// Adds the units side to the battle scene being built, with the unit templates and the waves of
/// `templates`; the scene root, when already built, is handed the units manager.
void AddUnits(engine::Scene& scene, const content::GameContent& content, const ContentTemplates& templates);

/// The index of the level whose waves a battle plays: the level to play, or the first level when
/// that lies outside the `levelCount` levels of the catalogue (as the scene root clamps it).
int WaveLevelIndex(int levelToPlay, int levelCount);

}  // namespace scenes
