// The unit templates the scene layer builds from the records: the shipped file builds every
// template with the roles filled, and a template carries its authored values and points at the
// templates its record names.
#include <gtest/gtest.h>

#include <string>

#include "content/UnitsLoader.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "game/units/CanonBallController.h"
#include "game/units/UArcherController.h"
#include "game/units/UBaseController.h"
#include "game/units/UWarriorController.h"
#include "game/units/UnitProjectile.h"
#include "scenes/UnitTemplates.h"
#include "support/MinimalUnits.h"
#include "support/ShippedContent.h"

namespace {

using namespace engine;
using namespace game;

// Makes instances of unit templates and checks the components and values found on them. The first
// test goes over the shipped templates and asks only for what must hold whatever the numbers are.
// The second builds templates from kMinimalUnits, so it can compare exact values with that text
// and follow links from one template to another.
TEST(UnitTemplates, EveryShippedTemplateBuildsAndTheRolesAreFilled) {
    const scenes::UnitTemplates& templates = *testing_support::ShippedAssets().units;
    Engine e;
    for (const auto& [name, entry] : templates.byName) {
        GameObject& object = Instantiate(*entry.tmpl);
        EXPECT_EQ(object.templateName, name);
        // Only attackers must have an agent, a health bar and an attack behaviour; for the other
        // kinds it is enough that they build and keep their name.
        if (entry.kind == content::UnitTemplateKind::Attacker) {
            auto* unit = object.GetComponent<UnitAttackerController>();
            // Ends the test on a null unit, because the lines below dereference it.
            ASSERT_TRUE(unit) << name;
            EXPECT_TRUE(unit->animator && unit->animator->GetBehaviour<AttackAnimBehaviour>()) << name;
            EXPECT_TRUE(unit->agent && unit->healthBarImage && unit->visual && unit->skinnedMeshRenderer) << name;
            EXPECT_GT(unit->totalHealth(), 0) << name;
        }
    }
    EXPECT_TRUE(templates.baseTemplate && templates.enemyBaseTemplate && templates.warriorTemplate &&
                templates.archerTemplate && templates.fxSpawnUnit && templates.canonBall);
    for (const char* enemy : {"EnemySoldier", "EnemyArcher", "EnemyGiant", "EnemyBoss"})
        EXPECT_TRUE(templates.FindUnit(enemy)) << enemy;
    EXPECT_FALSE(templates.FindUnit("EnemyBase"));  // a wave cannot set out a base
    // FindUnit gives nothing for this name, while Find in the next test does return the projectile
    // called "Arrow".
    EXPECT_FALSE(templates.FindUnit("Arrow"));
}

TEST(UnitTemplates, ATemplateCarriesItsAuthoredValues) {
    // The text's "base" and "unit" animators are resolved among the shipped controllers, so both
    // names have to stay in animators.json.
    const scenes::UnitTemplates templates = scenes::BuildUnitTemplates(
        content::LoadUnits(content::Node::Parse(testing_support::kMinimalUnits, "units.json"), testing_support::ShippedAnimators()),
        testing_support::ShippedContent().palette->world);
    Engine e;
    GameObject& object = Instantiate(*templates.warriorTemplate);
    auto& warrior = *object.GetComponent<UWarriorController>();
    // The numbers from here on come from record "W", which the warriorTemplate role names:
    // totalHealth 12, rewardEnemyKilled 2, attackDamage 3 and so on.
    EXPECT_EQ(warrior.totalHealth(), 12);
    EXPECT_EQ(warrior.rewardEnemyKilled, 2);
    EXPECT_FLOAT_EQ(warrior.secondsToDisappear, 1.5f);
    EXPECT_EQ(warrior.attackDamage(), 3);
    EXPECT_FLOAT_EQ(warrior.attackRange(), 2);
    EXPECT_FLOAT_EQ(warrior.attackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(warrior.movementSpeed(), 2);
    EXPECT_FLOAT_EQ(warrior.agent->radius, 0.6f);
    EXPECT_FLOAT_EQ(warrior.flash().durationNormalToHit, 0.1f);
    EXPECT_EQ(warrior.flash().originalMaterial.name, "w");
    EXPECT_EQ(warrior.flash().hitMaterial.name, "h");
    // A new warrior wears its normal material "w"; "h" is kept ready for the hit flash.
    EXPECT_EQ(warrior.skinnedMeshRenderer->material(), warrior.flash().originalMaterial);
    // The authored attackEventPos, 0.4, ends up on the animator's attack behaviour, not on the
    // controller.
    EXPECT_FLOAT_EQ(warrior.animator->GetBehaviour<AttackAnimBehaviour>()->attackEventPos, 0.4f);
    EXPECT_EQ(warrior.hitSound->clip, "clang");
    EXPECT_FALSE(warrior.smokeFX);  // none authored

    auto& archer = *Instantiate(*templates.archerTemplate).GetComponent<UArcherController>();
    // Compares identity, not values: the archer must point at the very template that Find returns.
    EXPECT_EQ(archer.projectileTemplate, templates.Find("Arrow"));
    // Record "A" authors no hitSound, so the pointer stays empty, while the warrior's leads to a
    // sound with the clip "clang".
    EXPECT_FALSE(archer.hitSound);

    auto& base = *Instantiate(*templates.baseTemplate).GetComponent<UBaseController>();
    EXPECT_EQ(base.totalHealth(), 100);
    EXPECT_EQ(base.rewardEnemyKilled, 9);
    EXPECT_TRUE(base.animator);

    auto& ball = *Instantiate(*templates.canonBall).GetComponent<CanonBallController>();
    EXPECT_EQ(ball.damageAmount, 7);
    EXPECT_EQ(ball.splashArea, 2);
    // The ball's explosionFX and the fxSpawnUnit role both name "Fx", so they must lead to the
    // same template.
    EXPECT_EQ(ball.explosionFX, templates.fxSpawnUnit);
}

}  // namespace
