#pragma once
// The battle scene's cards side: the parking place of the card objects, the card spots with their
// colliders on the card-spot layer (7), the background behind them, and the deck manager; the
// game-wide manager is handed the card catalogue, whose templates the deck copies.
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "game/cards/DeckManager.h"
#include "scenes/ContentTemplates.h"

namespace scenes {

/// Adds the cards side to the battle scene being built and returns its deck manager, for the
/// scene root's `_deckManager`. Call it after the game-wide manager is added: that manager is
/// handed the catalogue of `templates` here, and the deck reads it from there when it loads.
game::DeckManager& AddCards(engine::Scene& scene, const content::GameContent& content, const ContentTemplates& templates);

}  // namespace scenes
