#pragma once
// The battle scene's dice: the dice bar on its screen overlay (five dice, one per dice shop slot,
// each with its recharge dial, value and lock labels) and the five world dice that show them in
// the battlefield. A press or a drag start on a bar die goes to the touch manager, and the world
// die's roll animation turns the rolled face up as it settles. The bar is laid out by "diceBar" of
// content/screens.json, the world dice by dice.json, their colours by the palette.
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the dice to the battle scene being built and fills `parts.dice` with the bar's owner.
/// The bar and the world dice start hidden: a battle start shows them.
void AddDice(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

}  // namespace scenes
