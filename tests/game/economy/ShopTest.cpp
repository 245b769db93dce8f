// The dice shop and the card chest: the step table and its prices, the purchase rules, the slots'
// states, the new-item badge, the seeding of the saved face counts, the chest up to completion and
// the deck view.
#include "ShopFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradesDataList.h"
#include "game/flow/GameManager.h"
#include "game/menu/PagesSelector.h"
#include "game/menu/MenuTab.h"

namespace shop_test {
namespace {

// --- the step table ---------------------------------------------------------------------------

struct StepCase {
    int current;
    // 0 means that there is no further step.
    int next;
    // -1 means that nothing is sold at this step.
    int price;  // with the distinct prices below
};

TEST(StepTable, EachFaceCountLeadsToTheNextAndItsPrice) {
    game::UpgradesDataList prices;
    // One slot only: 10 unlocks it and the others are its upgrades in order. As all prices differ,
    // a price taken from the wrong step shows up.
    prices.diceUpgrade = {{10, 11, 12, 13, 14, 15}};
    // An empty slot leads to 4 faces but has no upgrade price, because that step is an unlock and
    // is priced by GetUnlockPrice. Counts outside the chain, such as 7 or -3, end like 20 does.
    const StepCase cases[] = {{0, 4, -1}, {4, 6, 11}, {6, 8, 12}, {8, 10, 13}, {10, 12, 14}, {12, 20, 15}, {20, 0, -1},
                              {7, 0, -1}, {-3, 0, -1}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(game::UpgradesDataList::NextFaceCount(c.current), c.next == 0 && c.current == 0 ? 4 : c.next);
        EXPECT_EQ(prices.GetUpgradePrice(0, c.current), c.price);
    }
    EXPECT_EQ(prices.GetUnlockPrice(0), 10);
    EXPECT_EQ(prices.GetUpgradePrice(1, 4), -1) << "a slot without prices sells nothing";
    // The list is indexed by the next card's id, so id 1 costs 5 and id 3 is past the end.
    prices.cardUpgrade = {0, 5, 6};
    EXPECT_EQ(prices.GetNextCardPrice(1), 5);
    EXPECT_EQ(prices.GetNextCardPrice(2), 6);
    EXPECT_EQ(prices.GetNextCardPrice(3), -1) << "no card left";
}

// --- purchases ------------------------------------------------------------------------------

struct PurchaseCase {
    // Used as the test's name suffix, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<int> faces;
    int coins;
    // Counted from 0, whereas the reports name slots from 1.
    int slot;
    int savedAfter;
    int coinsAfter;
    // Each holds the upgrade counter, the item and the result: unlocking slot 1 gives 1, "2" and
    // "4". Empty when nothing is bought.
    std::vector<Report> reports;
};

// ShopFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Purchase : public ShopFixture, public ::testing::WithParamInterface<PurchaseCase> {};

// Buy bypasses the button's interactable flag, so the purchase rules themselves have to refuse. In
// the HiddenSlot row slot 2 cannot be bought even with 1000 coins, because slot 1 before it is
// still locked.
TEST_P(Purchase, PaysCountsReportsAndSavesOnlyWhatIsBought) {
    const PurchaseCase& c = GetParam();
    Start({c.faces, c.coins});
    Buy(c.slot);
    EXPECT_EQ(Saved("amountDiceList_" + std::to_string(c.slot)), c.savedAfter);
    EXPECT_EQ(Coins(), c.coinsAfter);
    // The saved counter rises only with a purchase, so it must equal the number of reports.
    EXPECT_EQ(Saved("NbUpgrades", 0), static_cast<int>(c.reports.size()));
    EXPECT_EQ(reports, c.reports);
}

// Slot 0 upgrades 6 -> 8 for 40, slot 1 unlocks for 20, slot 0 at 12 -> 20 for 35 (prices.json).
INSTANTIATE_TEST_SUITE_P(
    Table, Purchase,
    ::testing::Values(PurchaseCase{"UnlockBelowThePrice", {6, 0, 0, 0, 0}, 19, 1, 0, 19, {}},
                      PurchaseCase{"UnlockAtExactlyThePrice", {6, 0, 0, 0, 0}, 20, 1, 4, 0, {{1, "2", "4"}}},
                      PurchaseCase{"UpgradeAboveThePrice", {6, 0, 0, 0, 0}, 100, 0, 8, 60, {{1, "1", "8"}}},
                      PurchaseCase{"UpgradeToTwenty", {12, 0, 0, 0, 0}, 35, 0, 20, 0, {{1, "1", "20"}}},
                      PurchaseCase{"Maxed", {20, 0, 0, 0, 0}, 1000, 0, 20, 1000, {}},
                      PurchaseCase{"HiddenSlot", {6, 0, 0, 0, 0}, 1000, 2, 0, 1000, {}}),
    [](const auto& param) { return param.param.name; });

class ShopTest : public ShopFixture {};

TEST_F(ShopTest, TheFourSlotStatesFollowTheSavedFaceCounts) {
    Start({{20, 8, 4, 0, 0}, 0});
    using game::DieShopState;
    // 20 faces is maxed and a smaller owned die is upgradable. The first empty slot is for sale
    // and the one after it is hidden. The states ignore the balance, which is 0 here;
    // affordability shows only on the button.
    const DieShopState expected[] = {DieShopState::Maxed, DieShopState::Upgradable, DieShopState::Upgradable,
                                     DieShopState::ForSale, DieShopState::Hidden};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(shop().GetSlotState(i), expected[i]) << i;
    EXPECT_EQ(Slot(0).actionLabel->text, "MAXED");
    EXPECT_FALSE(Slot(0).priceParent->activeSelf());
    EXPECT_TRUE(Slot(3).buyArea()->activeSelf());
    EXPECT_FALSE(Slot(3).actionButton->interactable) << "not affordable";
    EXPECT_FALSE(Slot(4).buyArea()->activeSelf());
    EXPECT_TRUE(Slot(4).lockIcon->activeSelf());
}

TEST_F(ShopTest, AMaxedDieIsNeverBoughtThoughItsButtonKeepsItsFlag) {
    Start({{12, 0, 0, 0, 0}, 400});
    Buy(0);
    ASSERT_EQ(Saved("amountDiceList_0"), 20);
    EXPECT_TRUE(Slot(0).actionButton->interactable) << "left as it was";
    // The 365 coins left would pay the 35 of the last upgrade again, so only the maxed state stops
    // this click.
    Buy(0);
    EXPECT_EQ(Saved("amountDiceList_0"), 20);
    EXPECT_EQ(Coins(), 365);
}

// Prices may end a die's upgrades early (-1): its slot is maxed there and a click buys nothing at
// the price it showed before.
TEST_F(ShopTest, ADieWhoseNextStepHasNoPriceIsMaxedThere) {
    Start({{6, 0, 0, 0, 0}, 1000});
    // Works on a copy, so the session's loaded price data is not changed.
    auto prices = std::make_shared<game::UpgradesDataList>(*shop().upgradeData());
    prices->diceUpgrade[0].upgrade10Price = -1;
    game::GameManager::TryInstance()->_upgradeData = prices;
    // Sets the shop up again after the swap, so that the slots are drawn from the new prices.
    shop().InitUpgrade();
    Buy(0);  // 6 -> 8 is still priced
    ASSERT_EQ(Saved("amountDiceList_0"), 8);
    EXPECT_EQ(shop().GetSlotState(0), game::DieShopState::Maxed);
    EXPECT_EQ(Slot(0).actionLabel->text, "MAXED");
    // Taken after the first purchase, so the comparison below covers the second click alone.
    const int coins = Coins();
    Buy(0);
    EXPECT_EQ(Saved("amountDiceList_0"), 8);
    EXPECT_EQ(Coins(), coins);
}

// --- the saved face counts ------------------------------------------------------------------

struct SeedCase {
    const char* name;
    std::vector<int> saved;  // left-out slots are absent
    std::vector<int> after;
    // Expected error lines: one for each damaged slot, none for absent or zero ones.
    int errors;
};

class Seeding : public ShopFixture, public ::testing::WithParamInterface<SeedCase> {};

// A slot holding something that is no face count, such as 7 or -2, is reset to 0 and logged. Slot
// 0 is the exception to an empty start: absent or 0, it becomes 6 without an error, so the player
// has a die.
TEST_P(Seeding, SeedsOnlyTheSlotsThatHoldNoValidValue) {
    const SeedCase& c = GetParam();
    Start({c.saved, 0});
    for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(Saved("amountDiceList_" + std::to_string(i)), c.after[i]) << i;
    int errors = 0;
    // Counts only errors that name a slot's key, so unrelated errors from the session do not
    // disturb the result.
    for (const auto& line : session->engine().log().lines())
        errors += line.level == engine::LogLevel::Error && line.text.find("amountDiceList_") != std::string::npos;
    EXPECT_EQ(errors, c.errors);
}

INSTANTIATE_TEST_SUITE_P(Table, Seeding,
                         ::testing::Values(SeedCase{"FreshInstall", {}, {6, 0, 0, 0, 0}, 0},
                                           SeedCase{"KeptAsSaved", {8, 4, 0, 0, 0}, {8, 4, 0, 0, 0}, 0},
                                           SeedCase{"DamagedFaceCount", {6, 7, 4, -2, 0}, {6, 0, 4, 0, 0}, 2},
                                           SeedCase{"SlotZeroLostTheOthersKept", {0, 4, 6}, {6, 4, 6, 0, 0}, 0}),
                         [](const auto& param) { return param.param.name; });

// --- the new-item badge ---------------------------------------------------------------------

struct BadgeCase {
    const char* name;
    std::vector<int> faces;
    int coins;
    // Index of the next card the chest sells; at 8 the chest is completed.
    int nextCardId;
    bool badge;
};

class BadgeRule : public ShopFixture, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeRule, LightsIffSomethingIsAffordable) {
    const BadgeCase& c = GetParam();
    Start({c.faces, c.coins, c.nextCardId});
    EXPECT_EQ(Badge(), c.badge);
}

// The rows sit on both sides of the cheapest price. With one six-face die that is the 20-coin
// unlock of slot 1, hence 19 and 20. With all dice maxed only the 30-coin card is left, hence 29
// and 30, and a completed chest leaves nothing to buy at any balance.
INSTANTIATE_TEST_SUITE_P(
    Table, BadgeRule,
    ::testing::Values(BadgeCase{"NothingAffordable", {6, 0, 0, 0, 0}, 19, 1, false},
                      BadgeCase{"AnUnlock", {6, 0, 0, 0, 0}, 20, 1, true},
                      BadgeCase{"AllMaxedAndChestDone", {20, 20, 20, 20, 20}, 100000, 8, false},
                      BadgeCase{"AllMaxedAndTheNextCard", {20, 20, 20, 20, 20}, 30, 1, true},
                      BadgeCase{"AllMaxedAndTheCardTooDear", {20, 20, 20, 20, 20}, 29, 1, false}),
    [](const auto& param) { return param.param.name; });

TEST_F(ShopTest, AnAffordableUpgradeLightsItsSlotsArrowUntilThatSlotIsUpgraded) {
    // 40 is exactly the price of 6 to 8, so the purchase leaves 0 coins and the badge goes out
    // with the arrow.
    Start({{6, 0, 0, 0, 0}, 40});
    EXPECT_TRUE(Slot(0).upArrowImage->activeSelf());
    Buy(0);
    EXPECT_FALSE(Slot(0).upArrowImage->activeSelf());
    EXPECT_FALSE(Badge());
}

TEST_F(ShopTest, CoinsFromTheDevelopmentKeyRedrawTheShopAtOnce) {
    Start({{6, 0, 0, 0, 0}, 0});
    EXPECT_FALSE(Slot(1).actionButton->interactable);
    // The key adds 100 coins, enough for the 20-coin unlock of slot 1, and the shop must show it
    // within one frame.
    testing_support::RunScriptText(*session, "key c\nframes 1\n");
    EXPECT_TRUE(Slot(1).actionButton->interactable);
    EXPECT_TRUE(Badge());
}

// --- the card chest and the deck view -------------------------------------------------------

TEST_F(ShopTest, ACardAtExactlyItsPriceIsBoughtAndTheTabsWaitForTheRevealsEnd) {
    // The second card costs 30. Warriors, card 0, is owned from the start, so the purchase appends
    // Archers to the deck string and moves the next index from 1 to 2.
    Start({{6, 0, 0, 0, 0}, 30});
    shop().BuyNextCard();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Saved("nextCardId"), 2);
    EXPECT_EQ(engine::Prefs::GetString("DeckParsed"), "Warriors:Archers");
    EXPECT_EQ(reports, (std::vector<Report>{{1, "card", "Archers"}}));
    EXPECT_EQ(shop().cardExplanation->text, "1 archer per pip");
    EXPECT_EQ(shop().cardConstraint->text, "Max 4");
    for (const auto& tab : shop().selector->tabs()) EXPECT_FALSE(tab->interactable());
    // Called by hand in place of the reveal's end; until then the purchase keeps every tab locked.
    shop().OnUnlockComplete();
    for (const auto& tab : shop().selector->tabs()) EXPECT_TRUE(tab->interactable());
}

TEST_F(ShopTest, TheChestBuysNothingBelowThePriceNorOnceCompleted) {
    Start({{6, 0, 0, 0, 0}, 29});
    shop().BuyNextCard();
    EXPECT_EQ(Saved("nextCardId"), 1);
    EXPECT_EQ(Coins(), 29);
    EXPECT_FALSE(shop().cardChest->unlockButton->interactable);

    // Starts a fresh session and clears the reports, so the check at the end covers only the
    // completed chest.
    Start({{6, 0, 0, 0, 0}, 100000, 8});
    EXPECT_EQ(shop().cardChest->priceText->text, "????");
    EXPECT_TRUE(shop().cardChest->commingSoonImage->activeSelf());
    EXPECT_FALSE(shop().cardChest->unlockButton->interactable);
    shop().BuyNextCard();
    EXPECT_EQ(Saved("nextCardId"), 8);
    EXPECT_TRUE(reports.empty());
}

// Index 0 would sell Warriors, which the player already owns. It is treated as 1, so the price is
// the second card's 30 and the saved index becomes 2, not 1.
TEST_F(ShopTest, ADamagedNextCardIndexSellsFromTheSecondCard) {
    Start({{6, 0, 0, 0, 0}, 30, 0});
    EXPECT_EQ(shop().cardChest->price, 30);
    EXPECT_TRUE(game::CollectionManager::TryInstance()->deckCards[0]->activeSelf()) << "the first card is owned";
    shop().BuyNextCard();
    EXPECT_EQ(engine::Prefs::GetString("DeckParsed"), "Warriors:Archers") << "never the first card again";
    EXPECT_EQ(Saved("nextCardId"), 2);
}

TEST_F(ShopTest, TheDeckViewShowsTheOwnedCardsAndNeverHidesOne) {
    Start({{6, 0, 0, 0, 0}, 0, 3});
    auto& deck = *game::CollectionManager::TryInstance();
    // A next index of 3 means that cards 0, 1 and 2 are owned.
    for (size_t i = 0; i < deck.deckCards.size(); ++i) EXPECT_EQ(deck.deckCards[i]->activeSelf(), i < 3) << i;
    // Lowers the index behind the view's back: the refresh must leave card 2 on show although the
    // index no longer covers it.
    engine::Prefs::SetInt("nextCardId", 1);
    deck.UpdateDeck();
    EXPECT_TRUE(deck.deckCards[2]->activeSelf());
}

}  // namespace
}  // namespace shop_test
