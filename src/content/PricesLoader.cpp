#include "content/PricesLoader.h"

#include <fmt/format.h>

namespace content {

namespace {

// A price of -1 says that nothing is left to buy.
constexpr int kNothingLeft = -1;

game::DiceUpgrade ReadDiceUpgrade(const Node& node) {
    node.OnlyMembers({"unlockPrice", "upgrade6Price", "upgrade8Price", "upgrade10Price", "upgrade12Price", "upgrade20Price"},
                     "a slot's prices");
    game::DiceUpgrade prices;
    // Unlocking always has a price: a slot is only ever for sale once its predecessor is unlocked.
    prices.unlockPrice = node["unlockPrice"].Int(0);
    prices.upgrade6Price = node["upgrade6Price"].Int(kNothingLeft);
    prices.upgrade8Price = node["upgrade8Price"].Int(kNothingLeft);
    prices.upgrade10Price = node["upgrade10Price"].Int(kNothingLeft);
    prices.upgrade12Price = node["upgrade12Price"].Int(kNothingLeft);
    prices.upgrade20Price = node["upgrade20Price"].Int(kNothingLeft);
    return prices;
}

/// Fails at `list` unless it has exactly `wanted` entries, one per `what`.
void RequireCount(const Node& list, size_t wanted, const char* what) {
    const size_t given = list.Items().size();
    if (given != wanted) list.Fail(fmt::format("one entry per {}: {} entries, not {}", what, wanted, given));
}

}  // namespace

game::UpgradesDataList LoadPrices(const Node& root, size_t slotCount, size_t catalogueSize) {
    root.OnlyMembers({"description", "diceUpgrade", "cardUpgrade"}, "the prices");
    game::UpgradesDataList prices;
    const Node dice = root["diceUpgrade"];
    RequireCount(dice, slotCount, "dice shop slot");
    for (const Node& slot : dice.Items()) prices.diceUpgrade.push_back(ReadDiceUpgrade(slot));

    const Node cards = root["cardUpgrade"];
    RequireCount(cards, catalogueSize, "card of the catalogue");
    const std::vector<Node> entries = cards.Items();
    for (size_t i = 0; i < entries.size(); ++i)
        // Entry 0 is the first card's, never sold: any value is kept and none is read.
        prices.cardUpgrade.push_back(i == 0 ? entries[i].Int() : entries[i].Int(0));
    return prices;
}

game::UpgradesDataList LoadPrices(const std::filesystem::path& folder, size_t slotCount, size_t catalogueSize) {
    return LoadPrices(Node::LoadFile(folder / "prices.json"), slotCount, catalogueSize);
}

}  // namespace content
