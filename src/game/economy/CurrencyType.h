#pragma once
// The currencies. Each value's name is part of its balance's save key, so the names are fixed.
#include <cstdint>
#include <string>

namespace game {

enum class CurrencyType : std::int32_t { Coins = 0, Gems = 1 };

/// The enumeration name of a currency ("Coins", "Gems").
inline std::string CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return "Coins";
        case CurrencyType::Gems: return "Gems";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace game
