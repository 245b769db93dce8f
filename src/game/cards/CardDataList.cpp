/*
 * Finds catalogue entries by linear scan and pictures by index, answering a miss with null or
 * empty.
 */
#include "game/cards/CardDataList.h"

namespace game {

const Card* CardDataList::GetCardByName(std::string_view name) const {
    for (const Card& card : cards)
        if (card.name == name) return &card;
    return nullptr;
}

CardTemplate CardDataList::GetTemplateByName(std::string_view name) const {
    const Card* card = GetCardByName(name);
    return card ? card->cardTemplate : nullptr;
}

std::string CardDataList::GetCardFrontFromType(CardType value) const {
    const auto index = static_cast<size_t>(value);
    // With two pictures, Utility (2) is out of range; a negative type converts to a huge index and
    // fails too.
    return index < typeSprites.size() ? typeSprites[index] : std::string();
}

}  // namespace game
