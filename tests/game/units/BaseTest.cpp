// The bases: always-visible bar, no flash, the fall with its coin reward and, 2 s later, the end
// of the battle; and no fall once the battle is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsFixture.h"

namespace units_test {
namespace {

// Brings down the fixture's two bases and checks what follows at chosen moments. Listeners on both
// battle-end events append a word to one shared list, so a test sees which end came, how often and
// in what order. Since an end is announced only some time after the fall, the tests run frames to
// just before that moment, find the list empty, and then step past it.
class BaseTest : public UnitsFixture {
protected:
    // Subscribes before a test body can hit a base, so no end is missed. The listeners capture the
    // fixture and write into its list.
    BaseTest() {
        root->OnSuccess.AddListener([this] { ends.push_back("success"); });
        root->OnGameOver.AddListener([this] { ends.push_back("gameOver"); });
    }
    std::vector<std::string> ends;
};

TEST_F(BaseTest, TheBarShowsFromTheStartAndHitsNeverFlash) {
    UBaseController& base = *manager->enemyBase;
    EXPECT_TRUE(base.healthBarImage->visible());
    EXPECT_TRUE(base.healthBarImage->hpText->gameObject().activeSelf());
    EXPECT_EQ(base.healthBarImage->text(), std::to_string(base.totalHealth()));
    // A copy taken before the hit; a reference would follow a change of material and make the
    // comparison below meaningless.
    const Material look = base.skinnedMeshRenderer->material();
    base.TakeHit(10);
    // Long enough to show a flash if there were one: an ordinary unit's body has changed by the
    // frame after a hit.
    Run(0.1f);
    EXPECT_EQ(base.skinnedMeshRenderer->material(), look);
    EXPECT_EQ(base.healthBarImage->text(), std::to_string(base.totalHealth() - 10));
}

TEST_F(BaseTest, TheEnemyBaseFallsPaysItsRewardAndTheBattleIsWonTwoSecondsLater) {
    UBaseController& base = *manager->enemyBase;
    const int coins = Coins();
    base.TakeHit(base.totalHealth());
    EXPECT_EQ(base.state, UnitState::Dead);
    EXPECT_TRUE(base.animator->GetBool("isDead"));
    EXPECT_FALSE(base.healthBarImage->visible());
    EXPECT_EQ(manager->totalEnemiesKilled, 1);  // the enemy base counts as a kill

    Run(base.secondsToDisappear + 0.05f);
    EXPECT_FALSE(base.visual->activeSelf());
    EXPECT_EQ(base.smokeFX->playCount(), 1);
    EXPECT_TRUE(base.gameObject().activeSelf());  // a base is never pooled

    // Together with the run above this adds up to the end delay less 0.05 s, about 1.95 s after
    // the fall. The next run of 0.1 s crosses the delay, so the announcement is pinned to within a
    // tenth of a second.
    Run(UBaseController::kEndEventDelay - base.secondsToDisappear - 0.1f);
    EXPECT_TRUE(ends.empty());
    Run(0.1f);
    EXPECT_EQ(ends, std::vector<std::string>{"success"});
    Run(2.0f);  // the last coins land
    EXPECT_EQ(Coins(), coins + base.rewardEnemyKilled);
    EXPECT_EQ(root->coinsCollectedInGame, base.rewardEnemyKilled);
}

TEST_F(BaseTest, ThePlayersBaseFallsWithoutCoinsAndTheBattleIsLostTwoSecondsLater) {
    UBaseController& base = *manager->myBase;
    const int coins = Coins();
    base.TakeHit(base.totalHealth() + 50);
    Run(UBaseController::kEndEventDelay - 0.05f);
    EXPECT_TRUE(ends.empty());
    Run(0.1f);
    EXPECT_EQ(ends, std::vector<std::string>{"gameOver"});
    // Gives coins the same time to land as in the enemy base's case, so an unchanged count means
    // that none were sent.
    Run(2.0f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(root->coinsCollectedInGame, 0);
}

TEST_F(BaseTest, AFallenBaseTakesFurtherHitsButFallsOnce) {
    UBaseController& base = *manager->enemyBase;
    base.TakeHit(base.totalHealth());
    Run(0.5f);
    base.TakeHit(30);
    // Health was exactly 0 after the fall and keeps going down with later hits.
    EXPECT_EQ(base.healthAmount(), -30);
    // A direct call must not start a second fall either.
    base.Death();
    // A second fall begun at 0.5 s would announce its end near 2.5 s. This run reaches 3.5 s, so a
    // repeated end would show up in the list.
    Run(3.0f);
    EXPECT_EQ(ends, std::vector<std::string>{"success"});
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
}

TEST_F(BaseTest, NoBaseFallsOnceTheBattleIsOver) {
    // Has to be cleared before the hit, as the fall is refused at the moment health runs out. The
    // bar therefore stays visible although nothing is left on it.
    root->gameHasStarted = false;
    UBaseController& base = *manager->myBase;
    base.TakeHit(base.totalHealth());
    Run(3.0f);
    EXPECT_NE(base.state, UnitState::Dead);
    EXPECT_TRUE(base.healthBarImage->visible());
    EXPECT_TRUE(ends.empty());
}

TEST_F(BaseTest, BothBasesFallingCloseTogetherEndTheBattleOnceAsTheFirstFell) {
    manager->myBase->TakeHit(100000);
    Run(0.5f);
    manager->enemyBase->TakeHit(100000);  // within the 2 s before the loss is announced
    // The player's base is due to end the battle at 2 s and the enemy's at 2.5 s. The run reaches
    // 3.5 s, so both moments pass and the later one is seen being ignored.
    Run(3.0f);
    EXPECT_EQ(ends, std::vector<std::string>{"gameOver"});
    EXPECT_FALSE(root->isVictory);
    ASSERT_FALSE(e.log().lines().empty());
    EXPECT_EQ(e.log().lines().back().text, "MainSceneManager: the battle is already lost; a victory is ignored");
}

TEST_F(BaseTest, AMeleeBlowShakesTheBaseAndAnArrowDoesNot) {
    UBaseController& base = *manager->enemyBase;
    const Vector3 at = base.transform().position();
    auto& warrior = Spawn("Warrior", true, at.x, at.y - 1);
    // The target is set by hand and the blow called directly, so neither the search nor the attack
    // animation takes part.
    warrior.currentTarget = base;
    warrior.Attack();
    EXPECT_EQ(base.healthAmount(), base.totalHealth() - warrior.attackDamage());
    EXPECT_TRUE(base.animator->GetBool("Hit"));
    // The trigger stays set until it is consumed, so it is cleared here; otherwise the archer's
    // check would see the warrior's blow.
    base.animator->ResetTrigger("Hit");

    auto& archer = Spawn("Archer", true, at.x, at.y - 3);
    archer.currentTarget = base;
    archer.Attack();
    EXPECT_FALSE(base.animator->GetBool("Hit"));
}

}  // namespace
}  // namespace units_test
