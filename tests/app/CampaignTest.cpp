// The balancing bot: it plays battle after battle from a fresh save, shopping through the shop's
// buttons between them, and the shipped prices let it reach level 10 and buy the shop out with
// what the ten levels pay.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Campaign.h"
#include "engine/prefs/Prefs.h"
#include "support/Session.h"

namespace {

TEST(CampaignTest, TenBattlesReachLevelTenAndTheShopIsBoughtOutByTheNext) {
    auto session = testing_support::MakeSession(1);
    std::ostringstream out;
    // The shopping before the eleventh battle spends what the tenth paid.
    const auto battles = app::Campaign(*session).Play(11, out);
    SCOPED_TRACE(out.str());
    ASSERT_EQ(battles.size(), 11u);
    EXPECT_EQ(battles[9].level, 10);
    EXPECT_TRUE(battles.front().bought.empty()) << "nothing is affordable before the first battle";
    EXPECT_FALSE(battles[1].bought.empty()) << "the second die after one battle";
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(engine::Prefs::GetInt("amountDiceList_" + std::to_string(slot)), 20) << slot;
    EXPECT_EQ(engine::Prefs::GetInt("nextCardId"), 8) << "every card of the chest";
    // One line per battle, then the level reached.
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("battle 1: level 1 ", 0), 0u);
    EXPECT_NE(text.find("reached level "), std::string::npos);
}

}  // namespace
