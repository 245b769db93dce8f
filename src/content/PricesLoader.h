#pragma once
// PricesLoader: the shop's prices (content/prices.json), read into the game's UpgradesDataList.
//
//   {"description": "...",
//    "diceUpgrade": [{"unlockPrice": 0, "upgrade6Price": 30, "upgrade8Price": 60, "upgrade10Price": 90,
//                     "upgrade12Price": 140, "upgrade20Price": 220}, ...],
//    "cardUpgrade": [0, 80, 120, ...]}
//
// "diceUpgrade" holds one entry per dice shop slot, in slot order, each with all six prices;
// "cardUpgrade" one price per card of the catalogue, in catalogue order; its entry 0 belongs to the
// first card, which is never sold, and is not read. Prices are coins, 0 or more; an upgrade price
// may also be -1, which ends that die's upgrades at the step before (the slot shows MAXED there).
// Refused with a ContentError naming the file, the JSON path and the reason: a missing or mistyped
// value, any other negative price, a number of dice entries other than the slots' or of card prices
// other than the catalogue's cards, and any member the reader does not know.
#include <cstddef>
#include <filesystem>

#include "content/Json.h"
#include "game/economy/UpgradesDataList.h"

namespace content {

game::UpgradesDataList LoadPrices(const Node& root, size_t slotCount, size_t catalogueSize);
/// Reads `folder`/prices.json.
game::UpgradesDataList LoadPrices(const std::filesystem::path& folder, size_t slotCount, size_t catalogueSize);

}  // namespace content
