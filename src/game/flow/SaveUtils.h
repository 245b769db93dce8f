#pragma once
// SaveUtils: the save keys of the simple counters and flags, with their defaults. Every key the
// game stores is named here once, so that no two places spell one differently.
#include <cstdint>
#include <string>

namespace game {

namespace SaveKeys {
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* LevelToPlay = "LevelToPlay";
inline constexpr const char* FirstTimePlaying = "FirstTimePlaying";
inline constexpr const char* NbTimesInMenu = "NbTimesInMenu";
inline constexpr const char* TotalPlayTime = "TotalPlayTime";
inline constexpr const char* NbUpgrades = "NbUpgrades";
inline constexpr const char* NbOfRoll = "NbOfRoll";
inline constexpr const char* DeckParsed = "DeckParsed";
inline constexpr const char* NextCardId = "nextCardId";
/// The face count saved for dice shop slot `slot`: "amountDiceList_" + the slot in decimal.
std::string AmountDiceList(int slot);
/// A currency balance: "total" + the currency's name.
std::string Total(const std::string& currencyName);
}  // namespace SaveKeys

class SaveUtils {
public:
    static void SetFirstTimePlaying(int value);
    static int GetFirstTimePlaying();
    static void SetNbTimesInMenu(int value);
    static int GetNbTimesInMenu();
    static void SetCurrentLevel(int value);
    static int GetCurrentLevel();
    static void SetLevelToPlay(int value);
    static int GetLevelToPlay();
    static void SetTotalPlayTime(float value);
    /// The saved seconds played; a value that is NaN, infinite or negative is damaged: it is logged
    /// and saved again as 0, which is returned.
    static float GetTotalPlayTime();
    static void SetNbUpgrades(int value);
    static int GetNbUpgrades();
    static void SetNbOfRoll(int value);
    static int GetNbOfRoll();
    /// The catalogue index of the card chest's next card; 1 when absent (or below 1, damaged).
    static void SetNextCardId(int value);
    static int GetNextCardId();
    /// The face count saved for dice shop slot `slot`; `absent` when the save holds none.
    static void SetAmountDice(int slot, int value);
    static int GetAmountDice(int slot, int absent = 0);
};

}  // namespace game
