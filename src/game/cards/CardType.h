#pragma once
// CardType: the family a card belongs to. It picks the card-front picture of the catalogue
// (CardDataList::GetCardFrontFromType); the battle never reads it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class CardType : std::int32_t { Unit = 0, Spell = 1, Utility = 2 };

inline constexpr int kCardTypeCount = 3;

/// "Unit", "Spell" or "Utility" ("" for a value outside the enumeration).
const char* ToString(CardType type);
/// The type named `name` exactly, or none.
std::optional<CardType> CardTypeFromName(std::string_view name);

}  // namespace game
