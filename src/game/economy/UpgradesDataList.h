#pragma once
#include <string>
// UpgradesDataList: the shop's prices, an authored data asset held by the game-wide GameManager and
// shared read-only. One DiceUpgrade per dice shop slot in slot order, and one card price per entry
// of the card catalogue (entry 0, the first card, is never sold and its price is not read).
//
// The face-count steps of a die live here too, beside the prices they select, so that the price of
// a step and the step itself can never disagree:
//   0 (locked) -> 4 (unlockPrice), 4 -> 6 (upgrade6Price), 6 -> 8, 8 -> 10, 10 -> 12, 12 -> 20;
//   20 is maxed.
#include <vector>

namespace game {

/// The dice shop's slots, one per die of the dice bar.
inline constexpr int kDiceShopSlotCount = 5;
/// The face count of a fresh install's first die (the other slots start locked).
inline constexpr int kFirstDieFaceCount = 6;

/// The prices of one slot; each upgrade price is that of the step ending at the count in its name.
struct DiceUpgrade {
    int unlockPrice = 0;
    int upgrade6Price = 0;
    int upgrade8Price = 0;
    int upgrade10Price = 0;
    int upgrade12Price = 0;
    int upgrade20Price = 0;
};

class UpgradesDataList {
public:
    std::vector<DiceUpgrade> diceUpgrade;
    std::vector<int> cardUpgrade;

    /// The face count after `current` in the step table: 4 after a locked die (0), 0 once maxed
    /// (20) and for any count that is no step of the table.
    static int NextFaceCount(int current);
    /// Whether `faceCount` is one an unlocked die can have (4, 6, 8, 10, 12 or 20).
    static bool IsFaceCount(int faceCount);
    /// Every face count a die can have, comma-separated, for messages ("4, 6, 8, 10, 12, 20").
    static std::string FaceCountsText();

    /// The price of the upgrade step that `currentDiceValue` (4 to 12) starts on slot
    /// `diceIndex`; -1 for any other value (20 included) and for a slot without prices.
    int GetUpgradePrice(int diceIndex, int currentDiceValue) const;
    /// The unlock price of slot `diceIndex`; -1 for a slot without prices.
    int GetUnlockPrice(int diceIndex) const;
    /// The price of catalogue card `cardId`; -1 when no card is left to sell (past the last price).
    int GetNextCardPrice(int cardId) const;
};

}  // namespace game
