// A unit's health, bar, hit flash, death sequence and reuse from the pool.
#include <gtest/gtest.h>

#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/services/Haptics.h"
#include "UnitsFixture.h"

namespace units_test {
namespace {

using HealthTest = UnitsFixture;

// Hits spawned units and checks health, bar, body material, kill count and coins, at once or after
// a measured run of frames. The immediate effects of a death, such as leaving the unit list, are
// checked before any frame is stepped, while vanishing and the return to the pool are approached
// from just before and just after. Several tests then spawn the same template again and require
// the same object, to see what one life passes on to the next.
struct HitCase {
    const char* name;
    int damage;
    int health;
    // Clamped to 0..1 while the text keeps the raw number: 15 damage on 10 health gives fill 0 and
    // "-5", and a heal to 15 gives fill 1 and "15".
    float fill;
    const char* text;
    // The bar shows only on a living unit below its maximum: 1 of 10 shows it, while full,
    // overfull and dead units hide it.
    bool barShown;
    bool dead;
};

class TakeHitTable : public UnitsFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TakeHitTable, HealthBarAndDeath) {
    const HitCase& c = GetParam();
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    unit._totalHealth = 10;
    // Makes the maximum of 10 written above the current health too; without it the hit would be
    // taken from the authored health.
    unit.Init();
    unit.TakeHit(c.damage);
    EXPECT_EQ(unit.healthAmount(), c.health);
    EXPECT_FLOAT_EQ(unit.healthBarImage->fillAmount(), c.fill);
    EXPECT_EQ(unit.healthBarImage->text(), c.text);
    EXPECT_EQ(unit.healthBarImage->visible(), c.barShown);
    EXPECT_EQ(unit.state == UnitState::Dead, c.dead);
    EXPECT_EQ(manager->totalEnemiesKilled, c.dead ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, TakeHitTable,
                         ::testing::Values(HitCase{"ExactKill", 10, 0, 0.0f, "0", false, true},
                                           HitCase{"OneLeft", 9, 1, 0.1f, "1", true, false},
                                           HitCase{"ZeroDamageKeepsBarHidden", 0, 10, 1.0f, "10", false, false},
                                           HitCase{"OverkillShowsMinus", 15, -5, 0.0f, "-5", false, true},
                                           HitCase{"NegativeHealsAboveMaximum", -5, 15, 1.0f, "15", false, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(HealthTest, EveryHitFlashesTheBodyAndTheFlashEndsOnTheOriginalLook) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    Renderer& body = *unit.skinnedMeshRenderer;
    // Taken from what the flash itself remembers as the look to return to, copied before the hit.
    const Material original = unit.flash().originalMaterial;
    unit.TakeHit(0);  // no damage: the bar stays hidden, the body still flashes
    // The flash advances with the frames, so one has to pass before the body differs.
    e.Step();
    EXPECT_NE(body.material(), original);
    // Ends 0.05 s after the rise is complete, inside the hold, where the material must be exactly
    // the hit one and not a blend.
    Run(unit.flash().durationNormalToHit + 0.05f);
    EXPECT_EQ(body.material(), unit.flash().hitMaterial);  // held at the peak for 0.2 s
    Run(UnitController::kFlashHold + unit.flash().durationHitToNormal + 0.1f);
    EXPECT_EQ(body.material(), original);
    EXPECT_FALSE(unit.healthBarImage->visible());
}

TEST_F(HealthTest, AFlashOutlivesItsUnit) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    unit.TakeHit(1);
    Destroy(unit.gameObject());
    Run(1.0f);  // the flash runs on GameManager and finds the renderer gone: it simply ends
    SUCCEED();
}

TEST_F(HealthTest, HitsOnADeadAttackerLowerHealthAndFlashButDoNotKillAgain) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    int deaths = 0;
    unit.OnDeath.Bind([&] { ++deaths; });
    unit.TakeHit(unit.totalHealth());
    const Material original = unit.flash().originalMaterial;
    Run(0.5f);
    // The unit stands at 0 after the exact kill, so 7 more damage gives -7.
    unit.TakeHit(7);
    e.Step();
    EXPECT_EQ(unit.healthAmount(), -7);
    EXPECT_NE(unit.skinnedMeshRenderer->material(), original);
    EXPECT_FALSE(unit.healthBarImage->visible());
    // A direct call on a dead unit must not notify the listener or count the kill again.
    unit.Death();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
}

TEST_F(HealthTest, MaximumHealthCannotBeWritten) {
    auto& unit = Spawn("Warrior", true, 0, 0);
    const int authored = unit.totalHealth();
    // The call leaves the authored maximum as it was, unlike the setter for current health below,
    // which does take effect.
    unit.SetTotalHealth(authored * 3);
    EXPECT_EQ(unit.totalHealth(), authored);
    unit.SetHealthAmount(5);
    EXPECT_EQ(unit.healthAmount(), 5);
}

TEST_F(HealthTest, DeathLeavesTheListAtOnceVanishesLaterAndGoesBackToThePoolThreeSecondsAfter) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    // A cast to a reference throws if the engine's haptics are of another kind, so the test fails
    // here rather than reading a null.
    auto& haptics = dynamic_cast<RecordingHaptics&>(e.haptics());
    // Drops whatever was played earlier, so the exact comparison below sees just the impact of
    // this death.
    haptics.played.clear();
    unit.TakeHit(1000);
    EXPECT_TRUE(manager->enemyUnits.empty());
    EXPECT_FALSE(unit.healthBarImage->visible());
    EXPECT_EQ(haptics.played, std::vector<HapticPreset>{HapticPreset::LightImpact});

    Run(unit.secondsToDisappear - 0.1f);
    EXPECT_TRUE(unit.visual->activeSelf());
    EXPECT_EQ(unit.smokeFX->playCount(), 0);
    // Moves from 0.1 s before the vanishing to 0.1 s after it. The object itself stays active,
    // since only its visual is switched off.
    Run(0.2f);
    EXPECT_FALSE(unit.visual->activeSelf());
    EXPECT_EQ(unit.smokeFX->playCount(), 1);
    EXPECT_TRUE(unit.gameObject().activeInHierarchy());
    // Added to the 0.1 s already past the vanishing, this ends 0.1 s after the return to the pool.
    Run(UnitController::kDespawnDelay);
    EXPECT_FALSE(unit.gameObject().activeInHierarchy());
    EXPECT_EQ(Pool::Current().available("EnemySoldier"), 1);

    // The next spawn of the template reuses the object, whole again.
    auto& again = Spawn("EnemySoldier", false, 0, 0);
    EXPECT_EQ(&again, &unit);
    EXPECT_TRUE(again.visual->activeSelf());
    EXPECT_EQ(again.healthAmount(), again.totalHealth());
    EXPECT_EQ(again.state, UnitState::Moving);
    EXPECT_TRUE(again.isInitialized);
}

TEST_F(HealthTest, AUnitWithoutSmokeVanishesWithoutIt) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    // The effect is optional: with none set, the death sequence must still reach the step that
    // hides the visual.
    unit.smokeFX = nullptr;
    unit.TakeHit(1000);
    Run(unit.secondsToDisappear + 0.1f);
    EXPECT_FALSE(unit.visual->activeSelf());
}

TEST_F(HealthTest, RunTimeDeathListenersDoNotReachTheNextLife) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    int bound = 0, runtime = 0;
    unit.OnDeath.Bind([&] { ++bound; });
    unit.OnDeath.AddListener([&] { ++runtime; });
    unit.TakeHit(1000);
    Run(unit.secondsToDisappear + UnitController::kDespawnDelay + 0.1f);
    auto& again = Spawn("EnemySoldier", false, 0, 0);
    ASSERT_EQ(&again, &unit);
    again.TakeHit(1000);
    // The bound listener hears both deaths, as it belongs to the object through its returns to the
    // pool. The one added at run time hears only the first, so whoever needs it must add it again
    // after a spawn.
    EXPECT_EQ(bound, 2);
    EXPECT_EQ(runtime, 1);
}

TEST_F(HealthTest, AKilledEnemyPaysItsRewardCoinByCoinAndAPlayersUnitPaysNothing) {
    auto& warrior = Spawn("Warrior", true, -3, 0);
    warrior.rewardEnemyKilled = 5;  // never paid: the player's own units
    auto& enemy = Spawn("EnemySoldier", false, 3, 0);
    enemy.rewardEnemyKilled = 3;
    const int before = Coins();
    warrior.TakeHit(1000);
    enemy.TakeHit(1000);
    Run(0.5f);
    EXPECT_EQ(Coins(), before);  // in the air
    // By 1.5 s after the kill all three coins have landed.
    Run(1.0f);
    EXPECT_EQ(Coins(), before + 3);
    // Had the warrior's reward been paid too, this would be 3 + 5 = 8.
    EXPECT_EQ(root->coinsCollectedInGame, 3);
}

TEST_F(HealthTest, TheBarTurnsToFaceTheMainCamera) {
    auto& camera = e.world().CreateObject("Camera").AddComponent<Camera>();
    camera.isMain = true;
    auto& unit = Spawn("Warrior", true, 4, 2);
    unit.TakeHit(1);  // a hidden bar does not turn
    const Transform& bar = unit.healthBarImage->transform();
    // Still frames keep the rotation; a camera that moves afterwards is followed. Game time stands
    // still, so that only the camera moves.
    e.clock().timeScale = 0;
    auto expectFacing = [&](Vector3 cameraAt) {
        camera.transform().SetPosition(cameraAt);
        e.Step();
        const Vector3 toCamera = (camera.transform().position() - bar.position()).Normalized();
        const Vector3 face = bar.rotation() * Vector3{0, 1, 0};  // the bar's face, turned up by its quarter turn
        EXPECT_NEAR(Vector3::Dot(face, toCamera), 1.0f, 1e-4f) << cameraAt.x;
    };
    for (Vector3 cameraAt : {Vector3{0, -10, -20}, Vector3{0, -10, -20}, Vector3{15, -5, -10}}) expectFacing(cameraAt);

    // A camera straight along the world's up from the bar gives it no way to turn: it keeps its
    // rotation, and faces the camera again, from where it faced it before, once it moves away.
    const Quaternion kept = bar.rotation();
    camera.transform().SetPosition(bar.position() + Vector3{0, 10, 0});
    e.Step();
    EXPECT_EQ(bar.rotation(), kept);
    expectFacing({15, -5, -10});
    expectFacing({0, -10, -20});
}

}  // namespace
}  // namespace units_test
