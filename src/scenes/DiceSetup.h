#pragma once
// The battle scene's dice: the dice bar on its screen overlay (five dice, one per dice shop slot,
// each with its recharge dial, value and lock labels) and the five world dice that show them in
// the battlefield. A press or a drag start on a bar die goes to the touch manager, and the world
// die's roll animation turns the rolled face up as it settles.
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "game/dice/RessourceManager.h"

namespace scenes {

/// Adds the dice to the battle scene being built and returns the bar's owner, for the scene root.
/// The bar and the world dice start hidden: a battle start shows them.
game::RessourceManager& AddDice(engine::Scene& scene, const content::GameContent& content);

}  // namespace scenes
