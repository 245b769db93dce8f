/*
 * Turns card types into names and back; the reverse lookup compares with ToString, so both share
 * one spelling.
 */
#include "game/cards/CardType.h"

namespace game {

const char* ToString(CardType type) {
    switch (type) {
        case CardType::Unit: return "Unit";
        case CardType::Spell: return "Spell";
        case CardType::Utility: return "Utility";
    }
    return "";
}

std::optional<CardType> CardTypeFromName(std::string_view name) {
    // A new type must join this list too, or its name is not found.
    for (CardType type : {CardType::Unit, CardType::Spell, CardType::Utility})
        if (name == ToString(type)) return type;
    return std::nullopt;
}

}  // namespace game
