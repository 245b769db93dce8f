#pragma once
// CardsLoader: the card catalogue (content/cards.json) and the layout of the card spots
// (content/battlefield_cards.json).
//
// The catalogue names card templates, each one kind of card with its constraint and its values,
// and lists the cards in catalogue order (entry 0 is the first-time deck, the chest sells the rest
// in order). A card's shop constraint and explanation default to its template's.
//
//   {"typeSprites": {"Unit": "cardFrontUnit", "Spell": "cardFrontSpell", "Utility": "cardFrontUtility"},
//    "look": {"size": [4.4, 6], "explanationOffset": [0, -1.6], "constraintOffset": [0, 2.2]},
//    "templates": [
//      {"name": "WarriorsCard", "kind": "SpawnUnitCard", "unit": "Warrior", "numberOverride": 0,
//       "cardExplanation": "Warriors", "constraint": {"maxValue": 4}, "color": [0.3, 0.5, 0.9]},
//      {"name": "CannonCard", "kind": "CanonCard", "canonBall": "CanonBall", ...},
//      {"name": "FreezeCard", "kind": "FreezeUnitCard", "freezeAll": true, ...},
//      {"name": "RerollCard", "kind": "RerollCard", ...}],
//    "cards": [{"name": "Warriors", "type": "Unit", "cardSprite": "warriors", "template": "WarriorsCard",
//               "cardExplanation": "...", "constraint": {...}}]}
//
// A constraint holds any of "evenOnly", "oddOnly" (booleans) and "maxValue", "minValue",
// "onlyValue" (0 to 20, 0 meaning unset). Refused, with a ContentError naming the file, the JSON
// path and the reason: an empty catalogue or template list, a duplicate card or template name, a
// card name that is empty or holds ':' (the saved deck's separator), a card whose template is not
// in the file, a spawn card whose unit is not a fighting unit of units.json, a cannon card whose
// ball is not a cannon ball there, a constraint that no die value from 1 to 20 meets, and any
// member the reader does not know (a misspelt one would otherwise fall back to a default).
//
//   {"spots": [{"position": [-10.5, -28, -1], "left": true, "randomRotationRange": 3}, ... at least 4],
//    "spotSize": [6, 8.4], "labelOffset": [0, -5.2],
//    "background": {"position": [0, 0, -0.5], "size": [120, 140]},
//    "cardSpawnPoint": [0, -60, 0]}
//
// Spots are filled in file order. Refused: fewer than four spots, a spot without area, and a
// background that does not lie behind every spot (farther from the camera, which looks along +z),
// since it would hide the spots from the finger.
#include <filesystem>
#include <memory>
#include <vector>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "content/UnitTemplatesLoader.h"
#include "engine/core/Math.h"
#include "game/cards/CardDataList.h"

namespace content {

struct CardSpotLayout {
    engine::Vector3 position;
    bool left = true;
    float randomRotationRange = 1.0f;
};

struct CardsLayout {
    /// In the order the deck fills them.
    std::vector<CardSpotLayout> spots;
    /// The area of a spot's collider (world x, y), centred on the spot.
    engine::Vector2 spotSize{6, 8};
    /// Where the spot's constraint label sits, from the spot (world x, y).
    engine::Vector2 labelOffset{0, -5};
    engine::Vector3 backgroundPosition{0, 0, -0.5f};
    engine::Vector2 backgroundSize{120, 140};
    /// Where cards wait while off the field.
    engine::Vector3 cardSpawnPoint{0, -60, 0};
};

/// Reads `root` (the top-level object of cards.json) against the loaded units and controllers.
game::CardDataList LoadCards(const Node& root, const UnitTemplates& units,
                             const AnimatorControllerLoader::Controllers& animators);
/// Reads `folder`/cards.json with the controllers of `folder`/animators.json.
game::CardDataList LoadCards(const std::filesystem::path& folder, const UnitTemplates& units);

/// Reads `root` (the top-level object of battlefield_cards.json).
CardsLayout LoadCardsLayout(const Node& root);

}  // namespace content
