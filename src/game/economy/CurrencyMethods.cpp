#include "game/economy/CurrencyMethods.h"

#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveUtils.h"

namespace game {

namespace {
std::string Key(CurrencyType type) { return SaveKeys::Total(CurrencyName(type)); }

void Store(CurrencyType type, int value) {
    engine::Prefs::SetInt(Key(type), value);
    CurrencyMethods::Update.Raise();
}

// Balances are 32-bit; sums wrap as two's complement instead of overflowing into undefined behaviour.
int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
}  // namespace

int CurrencyMethods::GetValue(CurrencyType type) { return engine::Prefs::GetInt(Key(type), 0); }
void CurrencyMethods::SetValue(CurrencyType type, int value) { Store(type, value); }
void CurrencyMethods::Add(CurrencyType type, int value) { Store(type, WrappingAdd(GetValue(type), value)); }
void CurrencyMethods::Subtract(CurrencyType type, int value) {
    Store(type, WrappingAdd(GetValue(type), static_cast<int>(0u - static_cast<unsigned>(value))));
}
void CurrencyMethods::Reset(CurrencyType type) { Store(type, 0); }

const CurrencyData& CurrencyMethods::GetData(CurrencyType type) {
    GameManager* gm = GameManager::Instance();
    if (!gm) throw std::runtime_error("no GameManager to look up currency data for " + CurrencyName(type));
    auto it = gm->CurrenciesData.find(type);
    if (it == gm->CurrenciesData.end()) throw std::out_of_range("no currency data for " + CurrencyName(type));
    return it->second;
}

}  // namespace game
