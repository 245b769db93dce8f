// Balances in the save data and the change event.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "game/economy/CurrenciesManager.h"
#include "game/economy/CurrencyMethods.h"

using namespace engine;
using namespace game;

namespace {

// Checks that CurrencyMethods keeps balances in the engine's prefs, one key per currency, and
// raises Update once for each change. The fixture owns the engine and counts the events, so a test
// can compare the balance read, the stored value and the number raised. Update is static and
// outlives a single test, which is why the fixture subscribes on construction and unsubscribes on
// destruction.
class CurrencyTest : public ::testing::Test {
protected:
    CurrencyTest() { token = CurrencyMethods::Update.Subscribe([this] { ++raised; }); }
    // The handler captures this, so leaving it subscribed would have later changes call into a
    // destroyed fixture.
    ~CurrencyTest() override { CurrencyMethods::Update.Unsubscribe(token); }
    Engine e;
    int raised = 0;
    StaticEvent<>::Token token;
};

// Reading an absent key gives 0 without writing that default back, so the prefs stay empty.
TEST_F(CurrencyTest, FreshInstallReadsZeroAndStoresNothingUntilTheFirstChange) {
    EXPECT_EQ(CurrencyMethods::GetValue(CurrencyType::Coins), 0);
    EXPECT_TRUE(e.prefs().All().empty());
    EXPECT_EQ(raised, 0) << "reads raise no event";
    CurrencyMethods::Add(CurrencyType::Coins, 5);
    EXPECT_EQ(e.prefs().Get("totalCoins"), PrefValue(5));
    EXPECT_EQ(raised, 1);
}

TEST_F(CurrencyTest, EveryChangeIsStoredUnboundedAndRaisesOnce) {
    struct Step {
        void (*op)(CurrencyType, int);
        CurrencyType type;
        int value;
        int expected;
        const char* key;
    };
    // The rows build on each other: 20, then 20 - 30 = -10, then -10 + 15 = 5, then 5 - 2 = 3.
    // Reset takes no amount, so a lambda drops the unused value to fit the function pointer.
    const Step steps[] = {
        {CurrencyMethods::Add, CurrencyType::Coins, 20, 20, "totalCoins"},
        {CurrencyMethods::Subtract, CurrencyType::Coins, 30, -10, "totalCoins"},
        {CurrencyMethods::Subtract, CurrencyType::Coins, -15, 5, "totalCoins"},
        {CurrencyMethods::Add, CurrencyType::Coins, -2, 3, "totalCoins"},
        {CurrencyMethods::SetValue, CurrencyType::Gems, 7, 7, "totalGems"},
        {[](CurrencyType t, int) { CurrencyMethods::Reset(t); }, CurrencyType::Gems, 0, 0, "totalGems"},
        {[](CurrencyType t, int) { CurrencyMethods::Reset(t); }, CurrencyType::Gems, 0, 0, "totalGems"},
    };
    int expectedRaises = 0;
    for (const Step& s : steps) {
        s.op(s.type, s.value);
        EXPECT_EQ(CurrencyMethods::GetValue(s.type), s.expected);
        EXPECT_EQ(e.prefs().Get(s.key), PrefValue(s.expected));
        EXPECT_EQ(raised, ++expectedRaises) << "reset of a zero balance still raises";
    }
}

TEST_F(CurrencyTest, ChangesStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Case {
        int balance;
        void (*op)(CurrencyType, int);
        int value;
        int expected;
    };
    // 0 - INT_MIN is one more than INT_MAX and is held there, while -1 - INT_MIN is exactly
    // INT_MAX and INT_MAX + INT_MIN is exactly -1. RaiseTo keeps whichever is greater, the balance
    // or the value.
    const Case cases[] = {
        {2147483600, CurrencyMethods::Add, 100, INT_MAX},
        {INT_MAX, CurrencyMethods::Add, INT_MAX, INT_MAX},
        {INT_MIN + 10, CurrencyMethods::Add, -100, INT_MIN},
        {INT_MIN + 10, CurrencyMethods::Subtract, 100, INT_MIN},
        {0, CurrencyMethods::Subtract, INT_MIN, INT_MAX},
        {-1, CurrencyMethods::Subtract, INT_MIN, INT_MAX},
        {INT_MAX, CurrencyMethods::Add, INT_MIN, -1},
        {INT_MIN, CurrencyMethods::RaiseTo, 50, 50},
        {INT_MAX, CurrencyMethods::RaiseTo, 50, INT_MAX},
    };
    for (const Case& c : cases) {
        CurrencyMethods::SetValue(CurrencyType::Coins, c.balance);
        c.op(CurrencyType::Coins, c.value);
        EXPECT_EQ(CurrencyMethods::GetValue(CurrencyType::Coins), c.expected) << c.balance << " and " << c.value;
    }
}

TEST_F(CurrencyTest, HandlerThatChangesABalanceRaisesNested) {
    bool once = false;
    auto nested = CurrencyMethods::Update.Subscribe([&] {
        if (!once) {
            // Set before the nested Add, since that Add raises Update again and would otherwise
            // recurse without end.
            once = true;
            CurrencyMethods::Add(CurrencyType::Coins, 1);
        }
    });
    CurrencyMethods::Add(CurrencyType::Coins, 1);
    // The handler refers to a local variable, so it must go before the test returns.
    CurrencyMethods::Update.Unsubscribe(nested);
    EXPECT_EQ(CurrencyMethods::GetValue(CurrencyType::Coins), 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(CurrencyTest, DevelopmentKeyAddsOneHundredPerPressNotPerFrame) {
    e.world().CreateObject("c").AddComponent<CurrenciesManager>();
    e.input().QueueKeyPress("c");
    // One press over ten frames must give 100, not 1000.
    for (int i = 0; i < 10; ++i) e.Step();
    EXPECT_EQ(CurrencyMethods::GetValue(CurrencyType::Coins), 100);
    e.input().hasKeyboard = false;  // a phone: the key never fires
    e.input().QueueKeyPress("c");
    e.Step();
    EXPECT_EQ(CurrencyMethods::GetValue(CurrencyType::Coins), 100);
}

TEST_F(CurrencyTest, MissingCurrencyDataIsAClearError) {
    // This fixture sets up no currency data, so the lookup has nothing to return and throws.
    EXPECT_THROW(CurrencyMethods::GetData(CurrencyType::Gems), std::runtime_error);
}

}  // namespace
