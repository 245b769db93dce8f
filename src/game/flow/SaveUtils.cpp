/*
 * Reads and writes the game's counters and flags straight through the engine's preferences and
 * keeps no copy of them. The setters store what they are given unchecked, so damaged values are
 * caught on reading: a bad play time is replaced in the save itself, while a bad next card index
 * is corrected only in the returned value.
 */
#include "game/flow/SaveUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {

using engine::Prefs;

// Slot 3 gives "amountDiceList_3"; the setter and the getter both build their key here, so they
// cannot drift apart.
std::string SaveKeys::AmountDiceList(int slot) { return "amountDiceList_" + std::to_string(slot); }
std::string SaveKeys::Total(const std::string& currencyName) { return "total" + currencyName; }

void SaveUtils::SetFirstTimePlaying(int value) { Prefs::SetInt(SaveKeys::FirstTimePlaying, value); }
int SaveUtils::GetFirstTimePlaying() { return Prefs::GetInt(SaveKeys::FirstTimePlaying, 0); }
void SaveUtils::SetNbTimesInMenu(int value) { Prefs::SetInt(SaveKeys::NbTimesInMenu, value); }
int SaveUtils::GetNbTimesInMenu() { return Prefs::GetInt(SaveKeys::NbTimesInMenu, 0); }
void SaveUtils::SetCurrentLevel(int value) { Prefs::SetInt(SaveKeys::CurrentLevel, value); }
int SaveUtils::GetCurrentLevel() { return Prefs::GetInt(SaveKeys::CurrentLevel, 0); }
void SaveUtils::SetLevelToPlay(int value) { Prefs::SetInt(SaveKeys::LevelToPlay, value); }
int SaveUtils::GetLevelToPlay() { return Prefs::GetInt(SaveKeys::LevelToPlay, 0); }
void SaveUtils::SetTotalPlayTime(float value) { Prefs::SetFloat(SaveKeys::TotalPlayTime, value); }
float SaveUtils::GetTotalPlayTime() {
    const float seconds = Prefs::GetFloat(SaveKeys::TotalPlayTime, 0.0f);
    // Both tests are needed: positive infinity would pass the comparison alone, and a negative
    // number is finite.
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    // A count of seconds played is never NaN, infinite or negative: the save was damaged.
    engine::Log::Error(fmt::format("Saved play time \"{}\" holds {}, not a number of seconds; it starts again from 0",
                                   SaveKeys::TotalPlayTime, seconds));
    // Saving the 0 keeps the next read from finding and logging the same damage again.
    SetTotalPlayTime(0.0f);
    return 0.0f;
}
void SaveUtils::SetNbUpgrades(int value) { Prefs::SetInt(SaveKeys::NbUpgrades, value); }
int SaveUtils::GetNbUpgrades() { return Prefs::GetInt(SaveKeys::NbUpgrades, 0); }
void SaveUtils::SetNbOfRoll(int value) { Prefs::SetInt(SaveKeys::NbOfRoll, value); }
int SaveUtils::GetNbOfRoll() { return Prefs::GetInt(SaveKeys::NbOfRoll, 0); }
void SaveUtils::SetNextCardId(int value) { Prefs::SetInt(SaveKeys::NextCardId, value); }
int SaveUtils::GetNextCardId() {
    // The first card (index 0) is every player's and is never sold, so an index below 1 is damaged
    // data that reads as the first sale.
    return std::max(Prefs::GetInt(SaveKeys::NextCardId, 1), 1);
}
void SaveUtils::SetAmountDice(int slot, int value) { Prefs::SetInt(SaveKeys::AmountDiceList(slot), value); }
// A saved 0 comes back as 0, so a caller that must tell it from an empty slot passes another
// `absent`, such as -1.
int SaveUtils::GetAmountDice(int slot, int absent) { return Prefs::GetInt(SaveKeys::AmountDiceList(slot), absent); }

}  // namespace game
