#include "content/PricesLoader.h"

#include <fmt/format.h>

namespace content {

namespace {

// A price of -1 says that nothing is left to buy.
constexpr int kNothingLeft = -1;

/// A price in coins; an upgrade's may also be -1, which ends the die's upgrades before that step.
int ReadPrice(const Node& node, bool mayEndUpgrades) {
    const int price = node.Int();
    if (price < 0 && !(mayEndUpgrades && price == kNothingLeft))
        node.Fail(mayEndUpgrades ? "a price of 0 coins or more, or -1 to end the die's upgrades before this step"
                                 : "a price of 0 coins or more");
    return price;
}

game::DiceUpgrade ReadDiceUpgrade(const Node& node) {
    node.OnlyMembers({"unlockPrice", "upgrade6Price", "upgrade8Price", "upgrade10Price", "upgrade12Price", "upgrade20Price"},
                     "a slot's prices");
    game::DiceUpgrade prices;
    // Unlocking always has a price: a slot is only ever for sale once its predecessor is unlocked.
    prices.unlockPrice = ReadPrice(node["unlockPrice"], false);
    prices.upgrade6Price = ReadPrice(node["upgrade6Price"], true);
    prices.upgrade8Price = ReadPrice(node["upgrade8Price"], true);
    prices.upgrade10Price = ReadPrice(node["upgrade10Price"], true);
    prices.upgrade12Price = ReadPrice(node["upgrade12Price"], true);
    prices.upgrade20Price = ReadPrice(node["upgrade20Price"], true);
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
        prices.cardUpgrade.push_back(i == 0 ? entries[i].Int() : ReadPrice(entries[i], false));
    return prices;
}

game::UpgradesDataList LoadPrices(const std::filesystem::path& folder, size_t slotCount, size_t catalogueSize) {
    return LoadPrices(Node::LoadFile(folder / "prices.json"), slotCount, catalogueSize);
}

}  // namespace content
