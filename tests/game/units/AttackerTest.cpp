// The fighting unit: target search and reach, the attack in time with its animation, stuns, chases
// ended by a target's death, and what a pooled object keeps from its first life.
#include <gtest/gtest.h>

#include <vector>

#include "UnitsFixture.h"

namespace units_test {
namespace {

using AttackerTest = UnitsFixture;

// Places units on the battlefield, runs frames and checks their state, target, agent and animator.
// Tables cover the search, the reach check and the rhythm of blows, while the single tests follow
// a unit through chase, attack, stun, death and its return from the pool. Fields written after a
// spawn are followed by Init where a value derived from them has to be refreshed. Waits for the
// pool add the unit's own vanishing time to the despawn delay, with a little extra to land past
// the return.
constexpr int kNone = -1;
// Both markers are negative, so they cannot collide with an index into the enemies.
constexpr int kEnemyBase = -2;

struct SearchCase {
    const char* name;
    float range;
    Vector2 searcher;
    std::vector<Vector2> enemies;
    int expected;  // index into enemies, kNone or kEnemyBase
};

class SearchTable : public UnitsFixture, public ::testing::WithParamInterface<SearchCase> {};

// The reach is exclusive: range 3 gives 3 + 5 = 8, so an enemy at 8 is missed and one at 7.99 is
// found. Of two enemies at -4 and 4 the first spawned is returned. The enemy base is considered
// only when no unit qualifies.
TEST_P(SearchTable, NearestWithinRangePlusFiveEarlierOnATie) {
    const SearchCase& c = GetParam();
    auto& searcher = Spawn("Warrior", true, c.searcher.x, c.searcher.y);
    searcher._attackRange = c.range;
    std::vector<IUnitController*> enemies;
    // Spawned in table order, so that the expected index picks the matching object and a tie has a
    // defined earlier unit.
    for (Vector2 at : c.enemies) enemies.push_back(&Spawn("EnemySoldier", false, at.x, at.y));

    // Called directly without stepping a frame, so the units are still exactly where the table put
    // them.
    Ref<IUnitController> found = searcher.LookingForEnemy();
    IUnitController* expected = c.expected == kNone        ? nullptr
                                : c.expected == kEnemyBase ? manager->enemyBase.get()
                                                           : enemies[static_cast<size_t>(c.expected)];
    EXPECT_EQ(found.get(), expected);
}

// Offsets along x keep the distances exact under the world object's rotation.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchTable,
    ::testing::Values(SearchCase{"ExactlyAtReachIsNotFound", 3, {0, 0}, {{8, 0}}, kNone},
                      SearchCase{"JustInsideReachIsFound", 3, {0, 0}, {{7.99f, 0}}, 0},
                      SearchCase{"NearestWins", 3, {0, 0}, {{6, 0}, {-5, 0}}, 1},
                      SearchCase{"TieKeepsTheEarlier", 3, {0, 0}, {{-4, 0}, {4, 0}}, 0},
                      SearchCase{"NothingNear", 1.5f, {0, 0}, {{7, 0}}, kNone},
                      SearchCase{"EnemyBaseWhenNoUnitIsNear", 3, {0.25f, 20}, {}, kEnemyBase},
                      SearchCase{"EnemyBaseExactlyAtReachIsNot", 3, {8.25f, 27}, {}, kNone},
                      SearchCase{"UnitsComeBeforeTheBase", 3, {0.25f, 20}, {{7, 20}}, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ReachCase {
    const char* name;
    // True takes the player's base as the target and so selects the height rule; false spawns a
    // warrior.
    bool base;
    Vector3 offset;  // of the attacker's position from the target's
    float range;
    bool inRange;
};

class ReachTable : public UnitsFixture, public ::testing::WithParamInterface<ReachCase> {};

// For a unit the x and y distance less the radius must be below the range: 3.49 - 0.5 = 2.99 is
// inside 3, 3.5 - 0.5 = 3 is not, and 50 of depth changes nothing. For a base only the height
// difference counts: 20 aside at the same level is in, 3 below is out.
TEST_P(ReachTable, UnitsByPlanarEdgeDistanceBasesByHeight) {
    const ReachCase& c = GetParam();
    // The two branches give pointers to different classes, so one is cast to the common interface
    // to give the conditional a single type.
    IUnitController* target = c.base ? static_cast<IUnitController*>(manager->myBase.get())
                                     : &Spawn("Warrior", true, 0, 0);  // agent radius 0.5
    Vector3 at = target->transform().position() + c.offset;
    EXPECT_EQ(target->IsInRange(at, c.range), c.inRange);
}

INSTANTIATE_TEST_SUITE_P(Table, ReachTable,
                         ::testing::Values(ReachCase{"UnitAtRangePlusRadiusIsOut", false, {3.5f, 0, 0}, 3, false},
                                           ReachCase{"UnitJustInside", false, {3.49f, 0, 0}, 3, true},
                                           ReachCase{"UnitDepthIgnored", false, {0, 0, 50}, 0.1f, true},
                                           ReachCase{"BaseOneAsideTenBelowIsOut", true, {1, -10, 0}, 3, false},
                                           ReachCase{"BaseTwentyAsideLevelIsIn", true, {20, 0, 0}, 3, true},
                                           ReachCase{"BaseExactlyRangeBelowIsOut", true, {0, -3, 0}, 3, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct TimingCase {
    const char* name;
    // Works as a multiplier on the animation length, not as a rate: 2 makes the attacks half as
    // frequent as 1.
    float attackSpeed;
    float attackLenght;
    // Fraction of the whole period at which the blow lands: 0.25 of a 2 s period is 0.5 s after
    // the attack starts.
    float attackEventPos;
};

class AttackTiming : public UnitsFixture, public ::testing::WithParamInterface<TimingCase> {};

// Detects blows from the outside, by watching the dummy's health after each frame. The first blow
// is timed from the moment the warrior is seen attacking, the later ones from the blow before.
TEST_P(AttackTiming, OneBlowPerAttackAtTheEventPosition) {
    const TimingCase& c = GetParam();
    auto& warrior = Spawn("Warrior", true, 0, 0);
    warrior._attackSpeed = c.attackSpeed;
    warrior.attackBehaviour->attackLenght = c.attackLenght;
    warrior.attackBehaviour->attackEventPos = c.attackEventPos;
    auto& dummy = Spawn("EnemySoldier", false, 1.5f, 0);
    // The dummy must neither hurt the warrior nor die during the eight seconds, or the rhythm
    // would break off.
    dummy._attackDamage = 0;
    dummy._totalHealth = 100000;
    // Refills the current health from the new maximum; it has to come before the starting health
    // is read below.
    dummy.Init();

    // Negative means that no attack has been seen yet; the start is recorded once and then kept.
    double attackingSince = -1;
    std::vector<double> blows;
    int health = dummy.healthAmount();
    // Eight seconds leave room for the slowest case: with a 2 s period and an early blow, hits
    // fall near 0.5, 2.5, 4.5 and 6.5 s, more than the three required.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        e.Step();
        // Comes before the health check, so a blow seen in the same frame still has a start to be
        // measured from.
        if (attackingSince < 0 && warrior.state == UnitState::Attacking) attackingSince = e.clock().time();
        if (dummy.healthAmount() != health) {
            // The loss must equal a single blow, so two blows landing in one frame would fail
            // here.
            EXPECT_EQ(health - dummy.healthAmount(), warrior.attackDamage());
            health = dummy.healthAmount();
            blows.push_back(e.clock().time() - attackingSince);
        }
    }
    const double period = c.attackSpeed * c.attackLenght;
    ASSERT_GE(blows.size(), 3u);
    // State and health are seen only at the end of a frame, so a time can be late by a frame; half
    // a frame more covers rounding.
    const double frame = Clock::kFixedStep * 1.5;
    EXPECT_NEAR(blows[0], c.attackEventPos * period, frame);
    for (size_t i = 1; i < blows.size(); ++i) EXPECT_NEAR(blows[i] - blows[i - 1], period, frame);
}

INSTANTIATE_TEST_SUITE_P(Table, AttackTiming,
                         ::testing::Values(TimingCase{"OneSecondHalfway", 1, 1, 0.5f},
                                           TimingCase{"SlowAttackEarlyBlow", 2, 1, 0.25f},
                                           TimingCase{"ShortAnimation", 1, 0.5f, 0.5f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(AttackerTest, ChasingThenAttackingThenTheTargetsDeathSendsItBack) {
    auto& warrior = Spawn("Warrior", true, 0, 0);
    auto& enemy = Spawn("EnemySoldier", false, 1.8f, 0);  // within reach of the warrior's edge
    enemy._attackDamage = 0;
    // Even with the enemy already within reach, the first frame only takes up the chase. The
    // attack begins on the second.
    e.Step();
    EXPECT_EQ(warrior.state, UnitState::Chasing);
    EXPECT_EQ(warrior.currentTarget.get(), &enemy);
    EXPECT_EQ(warrior.debugInfo, "Chasing");
    e.Step();
    EXPECT_EQ(warrior.state, UnitState::Attacking);
    EXPECT_EQ(warrior.debugInfo, "Attacking");
    EXPECT_TRUE(warrior.agent->isStopped);
    EXPECT_TRUE(warrior.animator->GetBool("IsAttacking"));

    // No frame is stepped before the checks: the target's death has to release the warrior within
    // the call itself.
    enemy.TakeHit(1000);
    EXPECT_EQ(warrior.state, UnitState::Moving);
    EXPECT_FALSE(warrior.currentTarget);
    EXPECT_FALSE(warrior.animator->GetBool("IsAttacking"));
}

TEST_F(AttackerTest, APooledObjectKeepsItsFirstLifesSetUpAndSubscribesOnce) {
    auto& warrior = Spawn("Warrior", true, 0, 0);
    // Lets the next Init go through the first-time set-up again, now with range 3, which puts the
    // stopping distance at 2.5. The listener count below shows that this second pass did not
    // subscribe twice.
    warrior.isInitialized = false;
    warrior._attackRange = 3;
    warrior.Init();
    EXPECT_FLOAT_EQ(warrior.agent->stoppingDistance, 2.5f);
    EXPECT_EQ(warrior.baseTarget.get(), manager->enemyBase.get());
    EXPECT_EQ(warrior.attackBehaviour->attackEvent.listenerCount(), 1u);

    warrior.TakeHit(1000);
    Run(warrior.secondsToDisappear + UnitController::kDespawnDelay + 0.1f);
    auto& again = Spawn("Warrior", true, 5, 0);
    // The checks after this mean something only if the pool handed back the same object, so the
    // test stops here otherwise.
    ASSERT_EQ(&again, &warrior);
    EXPECT_FLOAT_EQ(again.agent->stoppingDistance, 2.5f);
    EXPECT_EQ(again.baseTarget.get(), manager->enemyBase.get());
    EXPECT_EQ(again.attackBehaviour->attackEvent.listenerCount(), 1u);
    // Death stops the agent, so the new life has to release it.
    EXPECT_FALSE(again.agent->isStopped);
}

TEST_F(AttackerTest, AnObjectBackOnTheOtherSideMarchesOnTheRightBase) {
    auto& unit = Spawn("Warrior", true, 0, 0);
    unit.TakeHit(1000);
    Run(unit.secondsToDisappear + UnitController::kDespawnDelay + 0.1f);
    // Same template but the other side: the base to march on must follow the side given at this
    // spawn, not the one remembered from the first life.
    auto& again = Spawn("Warrior", false, 0, 0);
    ASSERT_EQ(&again, &unit);
    EXPECT_EQ(again.baseTarget.get(), manager->myBase.get());
}

TEST_F(AttackerTest, FreezingStopsTheUnitNextFrameAndItWalksOnWhenTheTimeRunsOut) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 10);
    e.Step();
    enemy.ApplyStunStatus(3);
    EXPECT_EQ(enemy.state, UnitState::Moving);  // takes effect on the unit's next frame
    e.Step();
    EXPECT_EQ(enemy.state, UnitState::Stun);
    EXPECT_TRUE(enemy.stuned);
    EXPECT_TRUE(enemy.agent->isStopped);
    EXPECT_TRUE(enemy.animator->IsInState("stun"));
    const Vector3 frozenAt = enemy.transform().position();

    Run(1.0f);
    enemy.ApplyStunStatus(2);  // adds to the time left
    // The two stuns make 3 + 2 = 5 s in total. After the next run about 4.8 s have passed and the
    // unit is still frozen; another 0.3 s brings it past 5. If the second call replaced the time
    // left, the unit would walk after about 3 s.
    Run(3.8f);
    EXPECT_EQ(enemy.state, UnitState::Stun);
    EXPECT_EQ(enemy.transform().position(), frozenAt);
    Run(0.3f);
    EXPECT_EQ(enemy.state, UnitState::Moving);
    EXPECT_FALSE(enemy.stuned);
    EXPECT_FALSE(enemy.agent->isStopped);
    // Either is accepted: the parameter may still be set, or the animator may already have moved
    // on to walking.
    EXPECT_TRUE(enemy.animator->GetBool("unstuned") || enemy.animator->IsInState("move"));
}

TEST_F(AttackerTest, WhileNoBattleRunsUnitsStandStillButStunsRunOut) {
    auto& warrior = Spawn("Warrior", true, 0, 0);
    auto& enemy = Spawn("EnemySoldier", false, 3, 0);
    // The enemy stands 3 away, well inside the search reach, so a missing target below is due to
    // the stopped battle and not to distance.
    root->gameHasStarted = false;
    enemy.ApplyStunStatus(1);
    Run(1.5f);
    EXPECT_EQ(warrior.state, UnitState::Moving);
    EXPECT_FALSE(warrior.currentTarget);
    EXPECT_EQ(enemy.state, UnitState::Moving);
    EXPECT_FALSE(enemy.stuned);
}

TEST_F(AttackerTest, AUnitKilledWhileFrozenStaysDead) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 10);
    enemy.ApplyStunStatus(1);
    e.Step();
    enemy.TakeHit(1000);
    // Outlasts the 1 s stun, so the moment at which a living unit would be sent walking again
    // falls inside this run.
    Run(1.5f);
    EXPECT_EQ(enemy.state, UnitState::Dead);
    EXPECT_TRUE(enemy.agent->isStopped);
    EXPECT_FALSE(enemy.stuned);
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
}

TEST_F(AttackerTest, ADeadChaserIsNotSentBackToWalkingByATargetItChasedTwice) {
    auto& warrior = Spawn("Warrior", true, 0, 0);
    // Far enough away that the warrior has to chase rather than attack at once.
    auto& enemy = Spawn("EnemySoldier", false, 4, 0);
    enemy._attackDamage = 0;
    e.Step();
    ASSERT_EQ(warrior.state, UnitState::Chasing);
    warrior.ApplyStunStatus(0.1f);  // a frozen chaser takes up the same chase again afterwards
    // The stun is over after 0.1 s, and the rest of the run lets the warrior take up the same
    // enemy a second time.
    Run(0.3f);
    ASSERT_EQ(warrior.currentTarget.get(), &enemy);
    ASSERT_NE(warrior.state, UnitState::Stun);

    // The order matters: the chaser must already be dead when its target dies. A reaction to that
    // death still attached from either chase would then put the dead warrior back to Moving and
    // start its agent.
    warrior.TakeHit(1000);
    enemy.TakeHit(1000);
    Run(0.5f);
    EXPECT_EQ(warrior.state, UnitState::Dead);
    EXPECT_TRUE(warrior.agent->isStopped);
    // Only the enemy counts as a kill; the player's warrior adds nothing.
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
}

TEST_F(AttackerTest, AUnitFrozenInItsLastLifeComesBackFromThePoolUnfrozen) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 10);
    enemy.ApplyStunStatus(20);
    e.Step();
    ASSERT_TRUE(enemy.stuned);
    enemy.TakeHit(1000);  // killed with most of its stun time left
    Run(enemy.secondsToDisappear + UnitController::kDespawnDelay + 0.1f);
    auto& again = Spawn("EnemySoldier", false, 0, 10);
    ASSERT_EQ(&again, &enemy);
    // Stuns take effect in a unit's own frame, so time left over from the last life would freeze
    // it again here.
    e.Step();
    EXPECT_FALSE(again.stuned);
    EXPECT_FLOAT_EQ(again.stunedDuration, 0);
    EXPECT_EQ(again.state, UnitState::Moving);
    EXPECT_FALSE(again.agent->isStopped);
}

TEST_F(AttackerTest, EveryWarriorOfACrowdBelowTheEnemyBaseAttacksIt) {
    // Two rows of ten, as a spawn card sets them out, with nothing between them and the base: the
    // first to arrive stand in a line at the edge of their reach, and the others must find room
    // along it rather than press against it out of reach.
    manager->enemyBase->_totalHealth = 1000000;
    // Carries the raised maximum into the current health, so the base outlasts twenty warriors for
    // the whole run.
    manager->enemyBase->Init();
    std::vector<UnitAttackerController*> crowd;
    // The columns run from -13.5 to 13.5 in steps of 3, centred on x = 0, with the rows at heights
    // 12 and 15.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 10; ++k)
            crowd.push_back(&Spawn("Warrior", true, -13.5f + 3.0f * static_cast<float>(k), 12.0f + 3.0f * row));
    Run(25.0f);
    const float baseY = manager->enemyBase->transform().position().y;
    for (size_t i = 0; i < crowd.size(); ++i) {
        const UnitAttackerController& warrior = *crowd[i];
        EXPECT_EQ(warrior.state, UnitState::Attacking)
            << "warrior " << i << " is " << warrior.debugInfo << " at " << baseY - warrior.transform().position().y
            << " below the base";
    }
}

TEST_F(AttackerTest, SlowingScalesTheAgentSpeedAndRemovingRestoresIt) {
    auto& warrior = Spawn("Warrior", true, 0, 0);
    warrior.ApplySlowStatus(0.5f);
    EXPECT_FLOAT_EQ(warrior.agent->speed, warrior.movementSpeed() * 0.5f);
    // The argument differs from the 0.5 applied above, yet the factor must come back to exactly 1,
    // not to 0.5 + 0.25 = 0.75.
    warrior.RemoveSlowStatus(0.25f);
    EXPECT_FLOAT_EQ(warrior.slowSpeed, 1);
    EXPECT_FLOAT_EQ(warrior.agent->speed, warrior.movementSpeed());
}

}  // namespace
}  // namespace units_test
