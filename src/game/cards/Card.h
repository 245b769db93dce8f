#pragma once
// Card: one entry of the card catalogue, as authored. The saved deck names cards by `name`; the
// deck copies `cardTemplate` into the battlefield. The entry's constraint fields only feed the
// shop's text: in battle the constraint of the card object (CardController) decides.
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "game/cards/CardConstraint.h"
#include "game/cards/CardType.h"

namespace game {

/// What the deck copies: an object tree carrying one card component (a CardController kind).
using CardTemplate = std::shared_ptr<const engine::Template>;

struct Card {
    /// Unique in the catalogue; never contains ':' (the saved deck's separator).
    std::string name;
    CardType type = CardType::Unit;
    /// What the card does, shown in the shop.
    std::string cardExplanation;
    /// The card's illustration in the shop (a sprite name).
    std::string cardSprite;
    bool evenOnly = false;
    bool oddOnly = false;
    int maxValue = 0;
    int minValue = 0;
    int onlyValue = 0;
    CardTemplate cardTemplate;

    CardConstraint constraint() const { return {evenOnly, oddOnly, maxValue, minValue, onlyValue}; }
    /// The shop's constraint text ("Even only", "Max 3", ..., " " when the card is free).
    std::string GetConstraintText() const { return constraint().CardText(); }
};

}  // namespace game
