#pragma once
// CardDataList: the card catalogue, an authored data asset held by the game-wide GameManager and
// shared read-only. Its order matters: entry 0 is the first-time deck, and the card chest sells
// the entries after it by index.
#include <string>
#include <string_view>
#include <vector>

#include "game/cards/Card.h"
#include "game/cards/CardType.h"

namespace game {

class CardDataList {
public:
    std::vector<Card> cards;
    /// Card-front pictures indexed by CardType.
    std::vector<std::string> typeSprites;

    /// The first entry named exactly `name` (case-sensitive), or nullptr.
    const Card* GetCardByName(std::string_view name) const;
    /// The template of that entry, or none.
    CardTemplate GetTemplateByName(std::string_view name) const;
    /// The card-front picture of a type; "" when the catalogue has none for it.
    std::string GetCardFrontFromType(CardType value) const;
};

}  // namespace game
