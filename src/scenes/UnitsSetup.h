#pragma once
// The battle scene's units side: the world object that carries the battlefield, the walkable
// field, the object pool, the units manager with its templates and the level's waves, and the coin
// counter on its screen overlay (laid out by "coinCounter" of content/screens.json).
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the units side to the battle scene being built and fills `parts.units`; the game-wide
/// manager of `parts`, when there is one, reads its coin boost from the battle's waves.
void AddUnits(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

/// The index of the level whose waves a battle plays: the level to play, or the first level when
/// that lies outside the `levelCount` levels of the catalogue (as the scene root clamps it).
int WaveLevelIndex(int levelToPlay, int levelCount);

}  // namespace scenes
