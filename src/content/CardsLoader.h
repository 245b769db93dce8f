#pragma once
// CardsLoader: the card catalogue (content/cards.json) and the layout of the card spots
// (content/battlefield_cards.json), as plain records; the scene layer makes the card templates
// (scenes/CardTemplates.h).
//
// The catalogue names card templates, each one kind of card with its constraint and its values,
// and lists the cards in catalogue order (entry 0 is the first-time deck, the chest sells the rest
// in order). A card's shop constraint and explanation default to its template's.
//
//   {"typeSprites": {"Unit": "cardFrontUnit", "Spell": "cardFrontSpell", "Utility": "cardFrontUtility"},
//    "look": {"size": [4.4, 6], "explanationOffset": [0, -1.6], "constraintOffset": [0, 2.2],
//             "nameOffset": [0, 2.6], "iconOffset": [0, 1]},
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
// ball is not a cannon ball there, a constraint that no die value from 1 to 20 meets, a first card
// (the first-time deck) whose template no face of the starting six-faced die meets, and any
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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "content/UnitsLoader.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "game/cards/CardConstraint.h"
#include "game/cards/CardType.h"

namespace content {

/// How every card object looks: its face, where its two labels sit on it, the height of their
/// lines and how many characters the explanation's lines hold.
struct CardLookDef {
    engine::Vector2 size{4.4f, 6.0f};
    engine::Vector2 explanationOffset{0, -1.6f};
    engine::Vector2 constraintOffset{0, 2.2f};
    float explanationSize = 0.6f;
    /// The constraint's badge: the height of its letters.
    float constraintSize = 0.8f;
    int explanationLineChars = 12;
    /// The card's name at the top, and the icon of its kind (its size is the icon's width).
    engine::Vector2 nameOffset{0, 2.6f};
    float nameSize = 0.6f;
    engine::Vector2 iconOffset{0, 1.0f};
    float iconSize = 1.8f;
};

/// One kind of card with its values, as the cards of the catalogue name it.
struct CardTemplateDef {
    std::string name;
    /// The card component: SpawnUnitCard, CanonCard, FreezeUnitCard or RerollCard.
    std::string kind;
    std::string cardExplanation;
    game::CardConstraint constraint;
    engine::Color color;
    // Spawn cards
    /// A fighting unit of units.json.
    std::string unit;
    int numberOverride = 0;
    // Cannon cards
    /// A cannon ball of units.json: the one authored, else the "canonBall" role.
    std::string canonBall;
    // Freeze cards
    bool freezeAll = true;
};

/// The character that separates card names in the saved deck (the deck manager's kSeparator,
/// which the scene layer checks against this): no card name may hold it.
inline constexpr char kSavedDeckSeparator = ':';

/// One entry of the catalogue: what the shop shows, and the card template it plays in battle.
struct CardDef {
    std::string name;
    game::CardType type = game::CardType::Unit;
    /// The entry's own, else its template's.
    std::string cardExplanation;
    std::string cardSprite;
    /// The entry's own, else its template's.
    game::CardConstraint constraint;
    /// A template of the file.
    std::string templateName;
};

/// Everything cards.json holds.
struct CardsContent {
    /// Card-front pictures indexed by CardType.
    std::vector<std::string> typeSprites;
    CardLookDef look;
    /// The controller every card object plays ("card" of animators.json).
    std::shared_ptr<const engine::AnimatorController> animator;
    /// By name.
    std::map<std::string, CardTemplateDef, std::less<>> templates;
    /// In catalogue order.
    std::vector<CardDef> cards;

    /// The template named `name`, nullptr when there is none.
    const CardTemplateDef* FindTemplate(std::string_view name) const;
};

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

/// Reads `root` (the top-level object of cards.json) against the unit records and the controllers.
CardsContent LoadCards(const Node& root, const UnitsContent& units, const AnimatorControllerLoader::Controllers& animators);

/// Reads `root` (the top-level object of battlefield_cards.json).
CardsLayout LoadCardsLayout(const Node& root);

}  // namespace content
