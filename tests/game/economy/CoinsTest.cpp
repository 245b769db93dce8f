// The coin counter and the two coin flights.
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrenciesContainer.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/economy/CurrencyMethods.h"
#include "game/units/BattleFixture.h"

using namespace engine;
using namespace game;
using battle_fixture::BattleFixture;

namespace {

// Follows coins from a reward to the saved balance. BoostedCoinCount turns reward and boost into a
// whole number of coins, CoinsToUIFromWorld flies that many out of the battlefield, and
// InstantiateAndMoveImageCoin flies coins within the interface. Each coin pays one on landing, and
// the world flight also counts it in coinsCollectedInGame. If the counter, the scene or the game
// ends first, the coins still owed are paid at once and must not be paid again later. The tests
// start both flights as routines on the game manager and then let engine time pass.
TEST(CoinCountTest, TheBoostedRewardRoundsHalfToEven) {
    struct Case {
        float boost;
        int reward;
        int coins;
    };
    // Ties go to the even neighbour, so 4.5 and 2.5 go down while 7.5 and 1.5 go up. A zero or
    // negative product gives no coins at all.
    const Case cases[] = {
        {1.0f, 3, 3},   {1.5f, 5, 8},  // 7.5 -> 8
        {1.5f, 3, 4},                  // 4.5 -> 4
        {1.25f, 2, 2},                 // 2.5 -> 2
        {1.5f, 1, 2},                  // 1.5 -> 2
        {1.2f, 3, 4},                  // 3.6 -> 4
        {1.1f, 3, 3},                  // 3.3 -> 3
        {0.0f, 5, 0},   {1.0f, 0, 0}, {1.0f, -3, 0}, {-1.0f, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyDisplay::BoostedCoinCount(c.boost, c.reward), c.coins) << c.boost << " x " << c.reward;
}

class CoinsTest : public BattleFixture {
protected:
    CoinsTest() {
        GameObject& canvas = e.world().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& counter = e.world().CreateObject("Counter", &canvas.transform());
        RectTransformDef place;
        place.anchorMin = place.anchorMax = {1, 1};
        // Equal anchors pin the counter to one corner of the canvas, and the position below is an
        // offset from that corner.
        place.anchoredPosition = {-60, -40};
        counter.AddComponent<RectTransform>().Place(place);
        GameObject& label = e.world().CreateObject("Value", &counter.transform());
        label.AddComponent<RectTransform>();
        GameObject& iconObject = e.world().CreateObject("Icon", &counter.transform());
        iconObject.AddComponent<RectTransform>();
        display = &counter.AddComponent<CurrencyDisplay>();
        display->value = &label.AddComponent<Text>();
        display->icon = &iconObject.AddComponent<Image>();
        // The two templates have different names so that CoinsInFlight can tell the flights apart.
        // Only the interface coin needs a RectTransform; the world coin is a bare object.
        display->coinTemplate = std::make_shared<const Template>(Template{"Coin", nullptr});
        display->coinTemplateUI = std::make_shared<const Template>(
            Template{"CoinPicture", [](GameObject& o) { o.AddComponent<RectTransform>(); }});
        gameManager->CurrenciesData[CurrencyType::Coins] = {"coin"};
        // With its default values this gives no boost, so a reward of 3 launches three coins.
        // Tests that need a boost fill in currencyBoost.
        gameManager->_waveDate = std::make_shared<EmenyWaveSettings>();
    }

    int Balance() const { return CurrencyMethods::GetValue(CurrencyType::Coins); }
    // Counts by object name. Coins already marked for destruction are left out, so a coin that has
    // paid no longer counts even if the world still lists it.
    int CoinsInFlight(const std::string& name = "Coin") {
        int n = 0;
        for (GameObject* o : e.world().objects()) n += o->name == name && !o->markedForDestroy();
        return n;
    }

    // The component belongs to the counter object, so the pointer must not be used once a test has
    // destroyed that object.
    CurrencyDisplay* display = nullptr;
};

TEST_F(CoinsTest, AKilledEnemysCoinsLaunchOneByOneAndEachPaysOnArrival) {
    units->Init();
    UnitRef enemy = units->SpawnUnits(soldier, false, 1).front();  // a reward of 3
    enemy->TakeHit(10);

    // Launched at 0, 0.04 and 0.08 s: one coin at once, all three within a few frames.
    EXPECT_EQ(CoinsInFlight(), 1);
    Run(0.1f);
    EXPECT_EQ(CoinsInFlight(), 3);
    EXPECT_EQ(Balance(), 0) << "nothing is paid before a coin arrives";

    // Each arrives 0.9 s after its launch: the balance and the collected coins grow one at a time.
    std::vector<int> balances;
    // The 0.1 s already run plus these 60 frames reach 1.1 s, past the last arrival at 0.08 + 0.9
    // = 0.98 s.
    for (int frame = 0; frame < 60; ++frame) {
        e.Step();
        // Only changes are recorded, so the list 0, 1, 2, 3 proves that no two coins paid in the
        // same frame and none paid twice.
        if (balances.empty() || balances.back() != Balance()) balances.push_back(Balance());
        EXPECT_EQ(root->coinsCollectedInGame, Balance());
    }
    EXPECT_EQ(balances, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(CoinsInFlight(), 0) << "every coin is gone once it has paid";
    EXPECT_EQ(display->value->text, "3") << "the counter ticks up with the balance";
}

// Waves count from 1, so wave 2 takes the second boost: 5 x 1.5 = 7.5, which rounds to 8. The
// first boost would give 5.
TEST_F(CoinsTest, TheCurrentWavesBoostScalesTheReward) {
    gameManager->_waveDate->currencyBoost = {1.0f, 1.5f};
    gameManager->_waveDate->wave = 2;
    gameManager->StartRoutine(display->CoinsToUIFromWorld(5, {1, 2, 0}));
    Run(2.0f);
    EXPECT_EQ(Balance(), 8);
    EXPECT_EQ(root->coinsCollectedInGame, 8);
}

TEST_F(CoinsTest, WhenTheCounterGoesEveryCoinStillOwedIsPaidOnceAndNoMoreAreLaunched) {
    gameManager->StartRoutine(display->CoinsToUIFromWorld(10, {0, 0, 0}));
    Run(0.1f);  // three coins out, seven to come
    Destroy(display->gameObject());
    // The payment is checked after one step, which lets the destruction go through: three coins in
    // the air and seven not yet launched make 10.
    e.Step();
    EXPECT_EQ(Balance(), 10) << "the whole reward is paid as the counter goes";
    EXPECT_EQ(root->coinsCollectedInGame, 10);
    Run(2.0f);
    EXPECT_EQ(Balance(), 10) << "the coins in the air pay nothing more when they land";
    EXPECT_EQ(CoinsInFlight(), 0) << "no more coins are launched";
}

TEST_F(CoinsTest, CoinsInFlightWhenTheSceneUnloadsAreTheBattlesAndPaid) {
    // The player taps NEXT while a kill's and the double-coins flight's coins are still in the air.
    e.scenes().Register("Next", [](Scene&) {});
    GameObject& start = e.world().CreateObject("WinCoin", &display->transform());
    gameManager->StartRoutine(display->CoinsToUIFromWorld(12, {0, 0, 0}));
    gameManager->StartRoutine(display->InstantiateAndMoveImageCoin(8, start.AddComponent<RectTransform>()));
    Run(0.7f);  // some have landed, some fly, some wait to be launched
    const int landed = Balance();
    // Guards the test itself: with nothing landed or all 20 landed, the unload would not be shown
    // to add just the missing part. A world coin needs 0.9 s, so those landed by 0.7 s belong to
    // the interface flight.
    ASSERT_GT(landed, 0);
    ASSERT_LT(landed, 20);
    e.scenes().LoadNow("Next");
    EXPECT_EQ(Balance(), 20);
    // Long enough for the old flights to have ended, so a coin paid both at the unload and on
    // landing would push the balance above 20.
    Run(2.0f);
    EXPECT_EQ(Balance(), 20);
}

TEST_F(CoinsTest, QuittingWhileCoinsFlyPaysThem) {
    gameManager->StartRoutine(display->CoinsToUIFromWorld(6, {0, 0, 0}));
    // No coin has landed after 0.2 s of a 0.9 s flight, so all 6 must come from NotifyQuit.
    Run(0.2f);
    e.NotifyQuit();
    EXPECT_EQ(Balance(), 6);
    Run(2.0f);
    EXPECT_EQ(Balance(), 6) << "the coins that land after the quit pay nothing more";
}

TEST_F(CoinsTest, TheInterfaceFlightPaysEveryCoinButCollectsNone) {
    GameObject& start = e.world().CreateObject("WinCoin", &display->transform());
    auto& startRect = start.AddComponent<RectTransform>();
    // Applied here, a boost of 2 would turn the 12 coins into 24.
    gameManager->_waveDate->currencyBoost = {2.0f};  // no boost applies to this flight
    gameManager->StartRoutine(display->InstantiateAndMoveImageCoin(12, startRect));
    Run(0.3f);
    EXPECT_GT(CoinsInFlight("CoinPicture"), 0);
    Run(1.0f);
    EXPECT_EQ(Balance(), 12);
    EXPECT_EQ(root->coinsCollectedInGame, 0);
    EXPECT_EQ(CoinsInFlight("CoinPicture"), 0);
}

TEST_F(CoinsTest, ADisabledCounterKeepsItsLabelUntilInit) {
    display->Init(CurrencyType::Coins);
    EXPECT_EQ(display->value->text, "0");
    EXPECT_EQ(display->icon->sprite, "coin");
    CurrencyMethods::Add(CurrencyType::Coins, 4);
    EXPECT_EQ(display->value->text, "4");

    display->SetEnabled(false);
    // The balance goes from 4 to -5 while the counter is disabled. The label misses that change,
    // and enabling does not redraw it; only Init reads the balance afresh. Negative balances are
    // shown as they are.
    CurrencyMethods::Add(CurrencyType::Coins, -9);
    EXPECT_EQ(display->value->text, "4");
    display->SetEnabled(true);
    EXPECT_EQ(display->value->text, "4") << "enabled again, it waits for the next change";
    display->Init(CurrencyType::Coins);
    EXPECT_EQ(display->value->text, "-5");
}

TEST_F(CoinsTest, TheContainerCreatesOneCounterAndASecondIsRefused) {
    // The counter is a singleton, so the fixture's own one has to be gone first, or the
    // container's first counter would be refused too.
    Destroy(display->gameObject());
    e.Step();
    GameObject& containerObject = e.world().CreateObject("Currencies");
    auto& container = containerObject.AddComponent<CurrenciesContainer>();
    container.displayTemplate = std::make_shared<const Template>(Template{"CurrencyDisplay", [](GameObject& o) {
        o.AddComponent<CurrencyDisplay>();
    }});
    // Listing the same currency twice makes the container try to create a second counter.
    container.currencies = {CurrencyType::Coins, CurrencyType::Coins};
    CurrencyMethods::Add(CurrencyType::Coins, 2);
    e.Step();
    e.Step();
    std::vector<CurrencyDisplay*> counters = e.world().FindAll<CurrencyDisplay>();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->transform().parent(), &containerObject.transform());
    EXPECT_EQ(CurrencyDisplay::TryInstance(), counters[0]);
    EXPECT_TRUE(Logged("An instance of this singleton already exists."));
}

}  // namespace
