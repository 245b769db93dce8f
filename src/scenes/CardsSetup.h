#pragma once
// The battle scene's cards side: the parking place of the card objects, the card spots with their
// colliders on the card-spot layer (7), the background behind them, and the deck manager; the
// game-wide manager is handed the card catalogue, whose templates the deck copies.
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the cards side to the battle scene being built and fills `parts.deck`; the game-wide
/// manager of `parts`, when there is one, is handed the card catalogue, which the deck reads
/// from there when it loads.
void AddCards(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

}  // namespace scenes
