// How a fighting unit shows what happens to it: its body lunges at each blow it strikes, in every
// life of its pooled object, and its health bar's fill follows each change of its health, however
// long the bar stood still before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "UnitsFixture.h"
#include "engine/render/ShapeRenderer.h"
#include "game/units/HealthBarController.h"
#include "game/units/HealthBarLook.h"
#include "game/units/UnitMotionLook.h"

namespace units_test {
namespace {

using UnitLooksTest = UnitsFixture;

struct Tally {
    int blows = 0;
    int lunges = 0;
};

// Runs `frames` frames, counting the blows `attacker` lands on `target` and the lunges of its body
// toward it (runs of frames with the body thrown along +x, where the target stands).
Tally CountBlowsAndLunges(Engine& e, UnitAttackerController& attacker, UnitController& target, int frames) {
    Transform& body = attacker.visual->transform();
    const float rest = body.localPosition().x;
    Tally tally;
    int health = target.healthAmount();
    bool thrown = false;
    for (int frame = 0; frame < frames; ++frame) {
        e.Step();
        if (target.healthAmount() < health) ++tally.blows;
        health = target.healthAmount();
        const bool now = body.localPosition().x > rest + 0.01f;
        if (now && !thrown) ++tally.lunges;
        thrown = now;
    }
    return tally;
}

TEST_F(UnitLooksTest, EveryBlowThrowsTheBodyOnceInEachLifeOfThePooledObject) {
    // A target that never strikes back or falls, within the warrior's reach.
    auto spawnDummy = [this]() -> UnitAttackerController& {
        auto& dummy = Spawn("EnemySoldier", false, 1.5f, 0);
        dummy._attackDamage = 0;
        dummy._totalHealth = 100000;
        dummy.Init();
        return dummy;
    };
    auto& dummy = spawnDummy();
    auto& warrior = Spawn("Warrior", true, 0, 0);
    Tally first = CountBlowsAndLunges(e, warrior, dummy, 60 * 5);
    ASSERT_GE(first.blows, 3);
    EXPECT_EQ(first.lunges, first.blows);

    // Both fall and come back from the pool: the warrior's second life lunges just the same.
    warrior.TakeHit(1000);
    dummy.TakeHit(1000000);
    Run(warrior.secondsToDisappear + UnitController::kDespawnDelay + 0.1f);
    auto& dummyAgain = spawnDummy();
    auto& again = Spawn("Warrior", true, 0, 0);
    ASSERT_EQ(&again, &warrior);
    Tally second = CountBlowsAndLunges(e, again, dummyAgain, 60 * 5);
    ASSERT_GE(second.blows, 3);
    EXPECT_EQ(second.lunges, second.blows);
}

TEST(UnitBobTest, TheRememberedHeightsAreTheSineOfTheVerySecondsWalked) {
    // Walkers at three frame times, taking turns at each step, and a pause's zero seconds: at every
    // step different seconds share a remembered height's slot, each asked for again right after
    // another took it, and past 65536 steps the count goes round.
    auto height = [](float walked) {
        return UnitMotionLook::kBobHeight *
               std::fabs(std::sin(walked * UnitMotionLook::kStepsPerSecond * std::numbers::pi_v<float>));
    };
    float a = 0, b = 0, c = 0;
    for (int frame = 0; frame < 70000; ++frame) {
        a += 1.0f / 60;
        b += 1.0f / 45;
        c += frame % 2 ? 1.0f / 30 : 1.0f / 90;
        for (float walked : {a, b, c, a, -0.0f, 0.0f}) {
            const float want = height(walked);
            const float got = UnitMotionLook::BobHeight(walked, static_cast<std::uint16_t>(frame));
            ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << walked << " seconds at frame " << frame;
        }
    }
}

TEST_F(UnitLooksTest, TheFillFollowsEachChangeOfHealthAndOfTheBarsSize) {
    auto& unit = Spawn("EnemySoldier", false, 0, 0);
    unit._attackDamage = 0;
    unit._totalHealth = 10;
    unit.Init();
    auto* look = unit.healthBarImage->gameObject().GetComponent<HealthBarLook>();
    ASSERT_TRUE(look && look->fill);
    const ShapeRenderer& fill = *look->fill;
    auto expectFill = [&](float amount, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FLOAT_EQ(fill.shape.size.x, look->size.x * amount);
        EXPECT_FLOAT_EQ(fill.shape.size.y, look->size.y);
        EXPECT_EQ(fill.color, look->FillColor(amount));
        EXPECT_TRUE(fill.shifted);
        EXPECT_FLOAT_EQ(fill.shiftX, -look->size.x * (1.0f - amount) / 2);
    };

    unit.TakeHit(5);
    Run(0.5f);  // frames at the same health
    expectFill(0.5f, "half");
    unit.TakeHit(3);
    e.Step();
    expectFill(0.2f, "after a second hit");
    look->size = {2.0f, 0.5f};
    e.Step();
    expectFill(0.2f, "resized");
    unit.TakeHit(1);
    e.Step();
    expectFill(0.1f, "after a third hit");
}

}  // namespace
}  // namespace units_test
