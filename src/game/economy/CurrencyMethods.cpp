#include "game/economy/CurrencyMethods.h"

#include <algorithm>
#include <climits>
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

// Balances are 32-bit; a change that would pass either end of the range stops there, so a rich
// player never wraps round to a debt nor a debtor to riches.
int SaturatingAdd(int balance, long long change) {
    const long long sum = static_cast<long long>(balance) + change;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

int CurrencyMethods::GetValue(CurrencyType type) { return engine::Prefs::GetInt(Key(type), 0); }
void CurrencyMethods::SetValue(CurrencyType type, int value) { Store(type, value); }
void CurrencyMethods::Add(CurrencyType type, int value) { Store(type, SaturatingAdd(GetValue(type), value)); }
void CurrencyMethods::Subtract(CurrencyType type, int value) {
    Store(type, SaturatingAdd(GetValue(type), -static_cast<long long>(value)));
}
void CurrencyMethods::RaiseTo(CurrencyType type, int floor) {
    if (GetValue(type) < floor) Store(type, floor);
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
