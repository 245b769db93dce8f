#pragma once
// CurrencyMethods: every read and write of a balance. Balances live only in the save data (no
// cache), under "total" + the currency's name; no bound is enforced beyond the 32-bit range, where
// Add and Subtract saturate, so spending callers compare first. Every change raises Update, nested
// when a handler itself changes a balance.
#include "engine/event/StaticEvent.h"
#include "game/economy/CurrencyData.h"
#include "game/economy/CurrencyType.h"

namespace game {

/// The coins a new player is lifted to while they own only the starting deck or are half way
/// through the menu tutorial, so that the first visit of the shop can buy something.
inline constexpr int kCoinFloor = 50;

class CurrencyMethods {
public:
    static int GetValue(CurrencyType type);
    static void SetValue(CurrencyType type, int value);
    static void Add(CurrencyType type, int value);
    static void Subtract(CurrencyType type, int value);
    /// Lifts a balance below `floor` to exactly `floor` (a top-up); a balance at or above it stays.
    static void RaiseTo(CurrencyType type, int floor);
    static void Reset(CurrencyType type);
    /// The currency's authored data from GameManager's dictionary; throws when it has no entry.
    static const CurrencyData& GetData(CurrencyType type);

    /// Raised after every change of any balance.
    inline static engine::StaticEvent<> Update;
};

}  // namespace game
