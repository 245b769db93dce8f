#pragma once
// CurrencyData: a currency's authored look (its icon, by sprite name).
#include <string>

namespace game {

struct CurrencyData {
    std::string sprite;
};

}  // namespace game
