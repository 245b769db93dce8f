// What one attack of each variant does: the giant's and the boss's splash, the archer's homing
// arrows and the cannon card's balls.
#include <gtest/gtest.h>

#include "game/units/CanonBallController.h"
#include "game/units/UArcherController.h"
#include "game/units/UBoss1Controller.h"
#include "game/units/UGiantController.h"
#include "game/units/UnitProjectile.h"
#include "UnitsFixture.h"

namespace units_test {
namespace {

// Units here do not fight on their own: each test strikes, shoots or explodes by hand.
class QuietField : public UnitsFixture {
protected:
    // The base fixture's constructor has already stepped the frame after which the battle counts
    // as running, and this body runs after it, so the flag stays down for the test. Arrows and
    // balls still move and hit while it is down.
    QuietField() { root->gameHasStarted = false; }
};
using VariantsTest = QuietField;

struct SplashCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* attacker;
    bool targetIsBase;
    // Health points lost to one attack; the target's figure adds the direct blow and the splash.
    int targetLoss, insideLoss, edgeLoss;
};

class SplashTable : public QuietField, public ::testing::WithParamInterface<SplashCase> {};

// An enemy giant or boss strikes at a player's unit (or the player's base) with damage 10 and a
// splash of radius 3; around the target stand a player's unit inside the splash, one exactly on
// its edge, and one of the attacker's own side.
TEST_P(SplashTable, TargetNeighboursAndTheEdge) {
    const SplashCase& c = GetParam();
    // The player's base cannot be moved to suit the test, so the whole scene is laid out around
    // its spot at (0, -19).
    const Vector2 at = c.targetIsBase ? Vector2{0, -19} : Vector2{1.5f, 0};
    auto& attacker = Spawn(c.attacker, false, at.x - 1.5f, at.y);
    // Damage, radius and share are set here, so the table's numbers do not depend on the values
    // authored in the templates.
    attacker._attackDamage = 10;
    if (auto* giant = dynamic_cast<UGiantController*>(&attacker)) {
        giant->splashArea = 3;
        giant->splashPourcentage = 0.25f;
    } else {
        // The boss has no share to set: its splash deals the full damage. Casting to a reference
        // throws if the attacker is neither a giant nor a boss, so a wrong template name cannot
        // pass quietly.
        dynamic_cast<UBoss1Controller&>(attacker).splashArea = 3;
    }
    // The cast gives both branches a common type, so the result is a reference to the unit itself.
    // The warrior is spawned only when the target is not the base.
    IUnitController& target = c.targetIsBase ? static_cast<IUnitController&>(*manager->myBase)
                                             : Spawn("Warrior", true, at.x, at.y);
    const Vector3 centre = target.transform().position();
    auto& inside = Spawn("Warrior", true, at.x + 2.9f, at.y);
    auto& edge = Spawn("Warrior", true, at.x - 3, at.y);
    auto& ownSide = Spawn("EnemySoldier", false, at.x + 1, at.y);
    // The edge unit must be exactly 3 away for the case to mean anything.
    ASSERT_FLOAT_EQ(std::fabs(edge.transform().position().x - centre.x), 3.0f);
    // Read after all the spawns and just before the blow, so the table can state losses whatever
    // health the templates give.
    const int before[] = {target.healthAmount(), inside.healthAmount(), edge.healthAmount(), ownSide.healthAmount()};

    attacker.currentTarget = target;
    // Called directly, so one call is one blow, with no waiting for the attack rhythm.
    attacker.Attack();
    EXPECT_EQ(before[0] - target.healthAmount(), c.targetLoss);
    EXPECT_EQ(before[1] - inside.healthAmount(), c.insideLoss);
    EXPECT_EQ(before[2] - edge.healthAmount(), c.edgeLoss);
    EXPECT_EQ(before[3] - ownSide.healthAmount(), 0);
}

// A base takes only the direct blow, since the splash reaches units and not bases: 10 from the
// giant instead of 2 + 10. The edge unit loses nothing in any row, because the radius is strict.
INSTANTIATE_TEST_SUITE_P(Table, SplashTable,
                         ::testing::Values(
                             // 0.25 x 10 = 2.5 splashes 2 (truncated), the target takes it too, then 10 more.
                             SplashCase{"GiantOnAUnit", "EnemyGiant", false, 12, 2, 0},
                             SplashCase{"GiantOnABase", "EnemyGiant", true, 10, 2, 0},
                             // The boss hits a unit target twice: directly and with the splash.
                             SplashCase{"BossOnAUnit", "EnemyBoss", false, 20, 10, 0},
                             SplashCase{"BossOnABase", "EnemyBoss", true, 10, 10, 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(VariantsTest, AGiantWhoseSplashKillsTheChasedTargetSkipsTheBlowAndWalksOn) {
    auto& giant = Spawn<UGiantController>("EnemyGiant", false, 0, 0);
    giant._attackDamage = 10;
    giant.splashPourcentage = 0.25f;
    auto& target = Spawn("Warrior", true, 1.5f, 0);
    // The splash is 0.25 x 10 = 2.5, cut to 2, which is exactly enough to kill. If the direct blow
    // followed, health would end at -8.
    target.SetHealthAmount(2);
    giant.currentTarget = target;
    giant.ChangeState(UnitState::Chasing);  // subscribes to the target's death
    giant.Attack();
    EXPECT_EQ(target.healthAmount(), 0);  // the splash only
    // The target's death reaches the giant in the middle of its own attack: the subscription
    // clears the target and sets it walking, and the attack has to notice that before striking.
    EXPECT_EQ(giant.state, UnitState::Moving);
    EXPECT_FALSE(giant.currentTarget);
}

TEST_F(VariantsTest, TheGiantsEffectShowsAtTheTargetForTwoSeconds) {
    auto& giant = Spawn<UGiantController>("EnemyGiant", false, 0, 0);
    auto& target = Spawn("Warrior", true, 1.5f, 0);
    giant.currentTarget = target;
    giant.Attack();
    // The effect in the world carries its template's name, so it can be found without a handle
    // from the giant.
    GameObject* fx = e.world().Find(giant.aoeFx->name);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->transform().position(), target.transform().position());
    Run(UGiantController::kEffectLifetime + 0.05f);
    EXPECT_FALSE(e.world().Find(giant.aoeFx->name));
}

// --- arrows ---------------------------------------------------------------------------------

UnitProjectile& Arrow(Vector3 at, IUnitController& target, int damage) {
    // Makes an arrow without an archer, so that the test picks its start, target and damage.
    GameObject& arrow = Instantiate(*Templates().Find("Arrow"));
    arrow.transform().SetPosition(at);
    auto& projectile = *arrow.GetComponent<UnitProjectile>();
    projectile.Init(target, damage);
    return projectile;
}

int Arrows(Engine& e) { return static_cast<int>(e.world().FindAll<UnitProjectile>().size()); }

TEST_F(VariantsTest, AnArcherLoosesAnArrowThatCarriesItsDamageToTheTarget) {
    auto& archer = Spawn<UArcherController>("Archer", true, 0, 0);
    auto& enemy = Spawn("EnemySoldier", false, 6, 0);
    enemy._attackDamage = 0;
    archer.currentTarget = enemy;
    const int health = enemy.healthAmount();
    archer.Attack();
    ASSERT_EQ(Arrows(e), 1);
    EXPECT_EQ(enemy.healthAmount(), health);  // the damage travels with the arrow
    // At 16 units a second the 6 units take well under half a second, so one second is ample.
    Run(1.0f);
    EXPECT_EQ(enemy.healthAmount(), health - archer.attackDamage());
    EXPECT_EQ(Arrows(e), 0);
}

struct ArrowCase {
    const char* name;
    float distance;
    // False means that the hit comes on a later frame, not that the arrow misses.
    bool hitsOnFirstFrame;
};

class ArrowReach : public QuietField, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowReach, HitsOnTheFrameItIsHalfAUnitOrCloser) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 0);
    const int health = enemy.healthAmount();
    Arrow(enemy.transform().position() + Vector3{GetParam().distance, 0, 0}, enemy, 7);
    e.Step();
    // Comparing the two booleans checks both directions: the arrow just beyond reach must not hit
    // yet.
    EXPECT_EQ(enemy.healthAmount() == health - 7, GetParam().hitsOnFirstFrame);
    // Leaves time for the later hit to land, and for a wrongly repeated one to show.
    Run(0.5f);
    EXPECT_EQ(enemy.healthAmount(), health - 7);  // once, never twice
    EXPECT_EQ(Arrows(e), 0);
}

// The reach includes exactly 0.5. At distance 0 there is no direction to fly in, so the reach
// check alone has to settle the hit.
INSTANTIATE_TEST_SUITE_P(Table, ArrowReach,
                         ::testing::Values(ArrowCase{"AtHalfAUnit", 0.5f, true}, ArrowCase{"Touching", 0, true},
                                           ArrowCase{"JustBeyond", 0.51f, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(VariantsTest, AnArrowWhoseTargetIsDestroyedVanishesWithoutAHit) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 0);
    Arrow({8, 0, 0}, enemy, 7);
    // One frame of flight with a living target; 8 units take about half a second, so the arrow is
    // still on its way when the target goes.
    e.Step();
    Destroy(enemy.gameObject());
    // Two frames leave time for the destruction to take effect and for the arrow to find its
    // target gone.
    e.Step();
    e.Step();
    EXPECT_EQ(Arrows(e), 0);
}

TEST_F(VariantsTest, AnArrowOnALongFrameLandsInsteadOfSwingingPastItsTarget) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 0);
    const int health = enemy.healthAmount();
    Arrow({6, 0, 0}, enemy, 7);  // 16 units a second: half a second is 8 units, farther than the target
    // A full 8-unit move from 6 would end 2 beyond the target, and the next would carry the arrow
    // back to 6, never within reach. The step has to stop at the target for the hit to happen.
    for (int i = 0; i < 3; ++i) e.Step(0.5f);
    EXPECT_EQ(enemy.healthAmount(), health - 7);
    EXPECT_EQ(Arrows(e), 0);
}

TEST_F(VariantsTest, AnArrowStillHitsATargetThatDiedMeanwhile) {
    auto& enemy = Spawn("EnemySoldier", false, 0, 0);
    Arrow({8, 0, 0}, enemy, 7);
    enemy.TakeHit(1000);
    // Read after the fatal blow: the arrow takes 7 more from a unit already dead, so health is not
    // held at zero.
    const int health = enemy.healthAmount();
    Run(1.0f);
    EXPECT_EQ(enemy.healthAmount(), health - 7);
}

// --- cannon balls ---------------------------------------------------------------------------

struct BlastCase {
    const char* name;
    // Measured from the ball's destination, which is the origin.
    Vector2 offset;
    // Picks both the template and the side of the unit.
    bool enemy;
    bool hit;
};

class BlastTable : public QuietField, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastTable, OnlyEnemyUnitsStrictlyInsideTheRadius) {
    const BlastCase& c = GetParam();
    auto& unit = Spawn(c.enemy ? "EnemySoldier" : "Warrior", !c.enemy, c.offset.x, c.offset.y);
    GameObject& ballObject = Instantiate(*Templates().canonBall);
    auto& ball = *ballObject.GetComponent<CanonBallController>();
    ball.splashArea = 3;
    ball.Init({0, 0, 0}, 999);  // the argument is not the damage: the authored damageAmount is
    const int health = unit.healthAmount();
    e.Step();
    // Two rows expect no loss, and a ball that never went off would satisfy them, so the explosion
    // itself is asserted first.
    ASSERT_TRUE(ball.exploded);
    EXPECT_EQ(health - unit.healthAmount(), c.hit ? ball.damageAmount : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BlastTable,
                         ::testing::Values(BlastCase{"EnemyInside", {2.9f, 0}, true, true},
                                           BlastCase{"EnemyOnTheEdge", {3, 0}, true, false},
                                           BlastCase{"EnemyAtTheCentre", {0, 0}, true, true},
                                           BlastCase{"PlayersUnitInside", {1, 0}, false, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(VariantsTest, ABallExplodesOnceSparesTheBaseAndGoesASecondLater) {
    const Vector3 basePosition = manager->enemyBase->transform().position();
    auto& enemy = Spawn("EnemySoldier", false, basePosition.x + 1, basePosition.y);
    GameObject& ballObject = Instantiate(*Templates().canonBall);
    ballObject.transform().SetPosition(basePosition + Vector3{0, 3, 0});
    auto& ball = *ballObject.GetComponent<CanonBallController>();
    ball.Init(basePosition, 0);
    // Both healths are read before the explosion, to measure the losses against.
    const int enemyHealth = enemy.healthAmount(), baseHealth = manager->enemyBase->healthAmount();
    e.Step();
    EXPECT_FALSE(ball.exploded);  // not there yet
    // Moving the ball by hand to 0.4 from its destination skips the flight, so the next frame sets
    // it off.
    ballObject.transform().SetPosition(basePosition + Vector3{0, 0.4f, 0});
    e.Step();
    EXPECT_TRUE(ball.exploded);
    Run(0.5f);  // it stays near its destination
    // A loss of exactly one damageAmount after half a second near the destination shows that the
    // ball did not explode again.
    EXPECT_EQ(enemyHealth - enemy.healthAmount(), ball.damageAmount);
    // The base stands at the very centre of the blast and still loses nothing.
    EXPECT_EQ(manager->enemyBase->healthAmount(), baseHealth);
    ASSERT_TRUE(ball.explosionFX);
    // The name is copied while the ball exists, because it is needed for a lookup after the ball
    // is gone.
    const std::string blast = ball.explosionFX->name;
    EXPECT_TRUE(e.world().Find(blast));
    // The Ref turns empty when the object is destroyed, whereas the plain reference would dangle.
    Ref<GameObject> ballRef(ballObject);
    // About 1.1 seconds after the explosion in total, just past the second the ball stays.
    Run(0.6f);
    EXPECT_FALSE(ballRef);
    Run(1.0f);
    EXPECT_FALSE(e.world().Find(blast));
}

}  // namespace
}  // namespace units_test
