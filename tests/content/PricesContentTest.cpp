// The shop's prices: the shipped file loads with one entry per slot and per catalogue card, and a
// bad one is refused with the file, the JSON path and the reason.
#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "content/PricesLoader.h"

namespace {

using content::ContentError;
using content::Node;

// A valid slot used as filler, so that a case differs from a good file in one place.
constexpr const char* kSlot = R"({"unlockPrice": 0, "upgrade6Price": 1, "upgrade8Price": 2, "upgrade10Price": 3,
                                  "upgrade12Price": 4, "upgrade20Price": 5})";

// Puts slot0 first and fills the remaining places with kSlot, so a fault in it is reported under
// /diceUpgrade/0. The cards text is pasted as a raw JSON array.
std::string Prices(const std::string& slot0, int slots, const std::string& cards) {
    std::string dice;
    for (int i = 0; i < slots; ++i) dice += (i ? ", " : "") + (i == 0 ? slot0 : std::string(kSlot));
    return R"({"diceUpgrade": [)" + dice + R"(], "cardUpgrade": )" + cards + "}";
}

// Asks for 5 slots and 3 card prices, apart from the shipped catalogue, so adding cards to the
// game leaves these cases unchanged.
game::UpgradesDataList Load(const std::string& text) { return content::LoadPrices(Node::Parse(text, "prices.json"), 5, 3); }

// Compares the card prices with the loaded catalogue instead of a fixed number, so a new card
// without a price fails here.
TEST(PricesContentTest, TheShippedPricesCoverEverySlotAndCard) {
    const content::GameContent content = content::LoadGameContent(DICESIEGE_CONTENT_DIR);
    ASSERT_TRUE(content.prices);
    EXPECT_EQ(content.prices->diceUpgrade.size(), 5u);
    EXPECT_EQ(content.prices->cardUpgrade.size(), content.cards->cards.size());
}

// A price of -1 is legal for an upgrade, and later prices may still follow it. Entry 0 of the
// cards may hold anything numeric such as -7.
TEST(PricesContentTest, AnUpgradeMayEndADieEarlyAndEntryZeroOfTheCardsIsNotRead) {
    const std::string early = R"({"unlockPrice": 0, "upgrade6Price": 1, "upgrade8Price": -1, "upgrade10Price": 3,
                                  "upgrade12Price": 4, "upgrade20Price": 5})";
    const game::UpgradesDataList prices = Load(Prices(early, 5, "[-7, 10, 20]"));
    // The second argument is the die's present face count: 6 reads upgrade8Price, the step to the
    // next die, which is -1 here.
    EXPECT_EQ(prices.GetUpgradePrice(0, 6), -1);
    // The argument indexes the array directly, so 1 reads the second entry, 10.
    EXPECT_EQ(prices.GetNextCardPrice(1), 10);
}

TEST(PricesContentTest, ABadPriceFileIsRefusedWhereItIsWritten) {
    struct Case {
        const char* what;
        std::string text;
        std::string path;
        std::string mentions;
    };
    // Unlike an upgrade price, the unlock price has no use for -1 and must be 0 or more.
    const std::string negativeUnlock = R"({"unlockPrice": -1, "upgrade6Price": 1, "upgrade8Price": 2, "upgrade10Price": 3,
                                           "upgrade12Price": 4, "upgrade20Price": 5})";
    // One below the lowest legal upgrade price, to fix the limit at -1.
    const std::string belowMinusOne = R"({"unlockPrice": 0, "upgrade6Price": -2, "upgrade8Price": 2, "upgrade10Price": 3,
                                          "upgrade12Price": 4, "upgrade20Price": 5})";
    const std::string unknown = R"({"unlockPrice": 0, "upgrade6Price": 1, "upgrade8Price": 2, "upgrade10Price": 3,
                                    "upgrade12Price": 4, "upgrade20Price": 5, "upgrade30Price": 9})";
    const std::string missing = R"({"unlockPrice": 0, "upgrade6Price": 1, "upgrade8Price": 2, "upgrade10Price": 3,
                                    "upgrade12Price": 4})";
    // A wrong count is blamed on the array, and a missing price on its slot, with the member named
    // in the reason. The negative card price sits at index 1 because entry 0 is not checked for
    // its sign. The last row has empty arrays as well, yet the unknown member is what must be
    // reported, so that check comes before the counts.
    const Case cases[] = {
        {"negative unlock price", Prices(negativeUnlock, 5, "[0, 1, 2]"), "/diceUpgrade/0/unlockPrice", "0 coins or more"},
        {"upgrade price below -1", Prices(belowMinusOne, 5, "[0, 1, 2]"), "/diceUpgrade/0/upgrade6Price", "or -1 to end"},
        {"unknown member of a slot", Prices(unknown, 5, "[0, 1, 2]"), "/diceUpgrade/0/upgrade30Price", "not one"},
        {"missing price", Prices(missing, 5, "[0, 1, 2]"), "/diceUpgrade/0", "upgrade20Price"},
        {"fewer slots than the shop's", Prices(kSlot, 4, "[0, 1, 2]"), "/diceUpgrade", "5 entries, not 4"},
        {"fewer card prices than cards", Prices(kSlot, 5, "[0, 1]"), "/cardUpgrade", "3 entries, not 2"},
        {"more card prices than cards", Prices(kSlot, 5, "[0, 1, 2, 3]"), "/cardUpgrade", "3 entries, not 4"},
        {"negative card price", Prices(kSlot, 5, "[0, -1, 2]"), "/cardUpgrade/1", "0 coins or more"},
        {"unknown member", R"({"diceUpgrade": [], "cardUpgrade": [], "gems": 1})", "/gems", "not one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Load(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "prices.json");
            EXPECT_EQ(e.path(), c.path) << e.what();
            // Searches the whole message, so the wanted piece may stand anywhere in it.
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
