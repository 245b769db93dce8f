// The unit templates: the shipped file builds every template, a template carries its authored
// values, and bad data is refused with the file, the JSON path and the reason.
#include <gtest/gtest.h>

#include <string>

#include "content/UnitTemplatesLoader.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "game/units/CanonBallController.h"
#include "game/units/UArcherController.h"
#include "game/units/UBaseController.h"
#include "game/units/UWarriorController.h"
#include "game/units/UnitProjectile.h"

namespace {

using namespace engine;
using namespace game;
using content::ContentError;
using content::Node;

// Read once, on the first call, and shared by the tests after that. As a static inside the
// function it is loaded while a test runs, so an error in the file shows up as a failed test and
// not as a crash before main.
const content::AnimatorControllerLoader::Controllers& Animators() {
    static const auto animators =
        content::AnimatorControllerLoader::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/animators.json");
    return animators;
}

// One template of each kind the battle needs, with values easy to recognise.
const std::string kMinimal = R"({
  "roles": {"baseTemplate": "B", "enemyBaseTemplate": "B", "warriorTemplate": "W", "archerTemplate": "A",
            "fxSpawnUnit": "Fx", "canonBall": "Ball"},
  "effects": [{"name": "Fx", "color": [1, 1, 1]}],
  "projectiles": [
    {"name": "Arrow", "controller": "UnitProjectile", "speed": 10, "size": 0.3, "material": {"name": "a", "color": [1, 1, 1]}},
    {"name": "Ball", "controller": "CanonBallController", "speed": 10, "size": 1, "damageAmount": 7, "splashArea": 2,
     "explosionFX": "Fx", "material": {"name": "b", "color": [0, 0, 0]}}
  ],
  "units": [
    {"name": "B", "controller": "UBaseController", "animator": "base", "totalHealth": 100, "rewardEnemyKilled": 9,
     "secondsToDisappear": 1, "material": {"name": "base", "color": [1, 0, 0]}, "size": 3},
    {"name": "W", "controller": "UWarriorController", "animator": "unit", "totalHealth": 12, "rewardEnemyKilled": 2,
     "secondsToDisappear": 1.5, "material": {"name": "w", "color": [0, 0, 1]}, "size": 1,
     "hitMaterial": {"name": "h", "color": [1, 1, 1]}, "durationNormalToHit": 0.1, "durationHitToNormal": 0.2,
     "attackDamage": 3, "attackRange": 2, "attackSpeed": 1.5, "movementSpeed": 2, "agentRadius": 0.6,
     "attackEventPos": 0.4, "hitSound": "clang"},
    {"name": "A", "controller": "UArcherController", "animator": "unit", "totalHealth": 8, "rewardEnemyKilled": 1,
     "secondsToDisappear": 1, "material": {"name": "archer", "color": [0, 1, 0]}, "size": 1,
     "hitMaterial": {"name": "h", "color": [1, 1, 1]}, "durationNormalToHit": 0.1, "durationHitToNormal": 0.2,
     "attackDamage": 2, "attackRange": 6, "attackSpeed": 1, "movementSpeed": 2, "agentRadius": 0.5,
     "projectile": "Arrow"}
  ]
})";

// Takes the unit records from the given text but the animators from the shipped file, so the
// animator names in kMinimal have to exist there. The name "units.json" is only a label for
// errors, and BadTemplates compares it.
content::UnitTemplates Load(const std::string& text) {
    return content::LoadUnitTemplates(Node::Parse(text, "units.json"), Animators());
}

TEST(UnitTemplates, EveryShippedTemplateBuildsAndTheRolesAreFilled) {
    const content::UnitTemplates templates = content::LoadUnitTemplates(DICESIEGE_CONTENT_DIR);
    // Instantiate is not handed an engine, so one has to be set up before the first template is
    // built.
    Engine e;
    for (const auto& [name, entry] : templates.byName) {
        GameObject& object = Instantiate(*entry.tmpl);
        EXPECT_EQ(object.templateName, name);
        // Only attackers are looked at in detail. For bases, projectiles and effects it is enough
        // here that they build and carry the name of their template.
        if (entry.kind == content::UnitTemplateKind::Attacker) {
            auto* unit = object.GetComponent<UnitAttackerController>();
            // Has to be an ASSERT, because the next lines dereference unit.
            ASSERT_TRUE(unit) << name;
            // The && matters: GetBehaviour is not called when the animator is missing.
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
    // FindUnit answers only for units a wave can set out, so a projectile gives nothing here,
    // while Find returns a template for the same kind of name further down.
    EXPECT_FALSE(templates.FindUnit("Arrow"));
}

// The values in kMinimal differ from one field to the next where it can be done, so a value that
// lands in the wrong field shows. The warrior's health is 12, its reward 2 and its damage 3.
TEST(UnitTemplates, ATemplateCarriesItsAuthoredValues) {
    const content::UnitTemplates templates = Load(kMinimal);
    Engine e;
    GameObject& object = Instantiate(*templates.warriorTemplate);
    auto& warrior = *object.GetComponent<UWarriorController>();
    EXPECT_EQ(warrior.totalHealth(), 12);
    EXPECT_EQ(warrior.rewardEnemyKilled, 2);
    // EXPECT_FLOAT_EQ allows for rounding in the last places, which matters for values like 0.1
    // and 0.6 that a float can only approximate.
    EXPECT_FLOAT_EQ(warrior.secondsToDisappear, 1.5f);
    EXPECT_EQ(warrior.attackDamage(), 3);
    EXPECT_FLOAT_EQ(warrior.attackRange(), 2);
    EXPECT_FLOAT_EQ(warrior.attackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(warrior.movementSpeed(), 2);
    // Written as agentRadius on the unit, but kept on its navigation agent.
    EXPECT_FLOAT_EQ(warrior.agent->radius, 0.6f);
    EXPECT_FLOAT_EQ(warrior.durationNormalToHit, 0.1f);
    EXPECT_EQ(warrior.originalMaterial.name, "w");
    EXPECT_EQ(warrior.hitMaterial.name, "h");
    // A new unit wears its normal material; the hit material is only held ready.
    EXPECT_EQ(warrior.skinnedMeshRenderer->material(), warrior.originalMaterial);
    // This one ends up in the behaviour attached to the animator, not in the controller.
    EXPECT_FLOAT_EQ(warrior.animator->GetBehaviour<AttackAnimBehaviour>()->attackEventPos, 0.4f);
    EXPECT_EQ(warrior.hitSound->clip, "clang");
    EXPECT_FALSE(warrior.smokeFX);  // none authored

    auto& archer = *Instantiate(*templates.archerTemplate).GetComponent<UArcherController>();
    // The projectile is written as a name and has become a pointer to the very template that Find
    // returns, not to a copy.
    EXPECT_EQ(archer.projectileTemplate, templates.Find("Arrow"));
    // The archer in kMinimal names no hitSound, so it gets no sound object, while the warrior's
    // "clang" gives one with that clip.
    EXPECT_FALSE(archer.hitSound);

    auto& base = *Instantiate(*templates.baseTemplate).GetComponent<UBaseController>();
    EXPECT_EQ(base.totalHealth(), 100);
    EXPECT_EQ(base.rewardEnemyKilled, 9);
    EXPECT_TRUE(base.animator);

    auto& ball = *Instantiate(*templates.canonBall).GetComponent<CanonBallController>();
    EXPECT_EQ(ball.damageAmount, 7);
    EXPECT_EQ(ball.splashArea, 2);
    // The ball's explosionFX and the role fxSpawnUnit both name "Fx", so both have to lead to the
    // same template object.
    EXPECT_EQ(ball.explosionFX, templates.fxSpawnUnit);
}

// One edit of kMinimal and the error it must cause.
struct BadCase {
    const char* name;
    // Has to occur exactly once in kMinimal. Where a member alone is not unique, the row takes in
    // its neighbour: "animator": "unit" is written for both W and A, and only together with
    // "totalHealth": 12 does it mean W.
    const char* from;
    const char* to;
    const char* path;
    const char* reason;  // part of what was expected
};

class BadTemplates : public ::testing::TestWithParam<BadCase> {};

// Changes one place in a text that is known to load, so the refusal can only come from that
// change.
TEST_P(BadTemplates, AreRefusedNamingFilePathAndReason) {
    const BadCase& c = GetParam();
    std::string text = kMinimal;
    const size_t at = text.find(c.from);
    // Without these two checks, a later edit of kMinimal could leave a row changing nothing, or
    // changing another unit than the path names.
    ASSERT_NE(at, std::string::npos) << c.from;
    ASSERT_EQ(text.find(c.from, at + 1), std::string::npos) << "ambiguous: " << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    try {
        Load(text);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "units.json");
        EXPECT_EQ(error.path(), c.path);
        // Searches only the part that says what was expected, so a word that happens to stand in
        // the file name or the path cannot satisfy it.
        EXPECT_NE(error.expected().find(c.reason), std::string::npos) << error.what();
    }
}

// The index in a path is the position in the units list: 0 is B, 1 is W and 2 is A. A missing
// field is reported at the unit, /units/1, with its name in the reason, and an unknown one at its
// own path. Of two units with one name the later is refused, so renaming A to W is reported at
// /units/2/name. A colour is checked by component, so a blue of 2 is /units/1/material/color/2.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTemplates,
    ::testing::Values(
        BadCase{"ZeroMaximumHealth", R"("totalHealth": 12)", R"("totalHealth": 0)", "/units/1/totalHealth", "maximum health"},
        BadCase{"NegativeDamage", R"("attackDamage": 3)", R"("attackDamage": -3)", "/units/1/attackDamage", "not negative"},
        BadCase{"NegativeReward", R"("rewardEnemyKilled": 2)", R"("rewardEnemyKilled": -2)", "/units/1/rewardEnemyKilled", "not negative"},
        BadCase{"ZeroAttackSpeed", R"("attackSpeed": 1.5)", R"("attackSpeed": 0)", "/units/1/attackSpeed", "more than 0"},
        BadCase{"UnknownController", "UWarriorController", "UKnightController", "/units/1/controller", "one of"},
        BadCase{"UnknownAnimator", R"("animator": "unit", "totalHealth": 12)", R"("animator": "horse", "totalHealth": 12)", "/units/1/animator", "animators.json"},
        BadCase{"BaseAnimatorWithoutHit", R"("animator": "base")", R"("animator": "card")", "/units/0/animator", "\"Hit\""},
        BadCase{"MissingField", R"("movementSpeed": 2, "agentRadius": 0.6)", R"("agentRadius": 0.6)", "/units/1", "movementSpeed"},
        BadCase{"MistypedField", R"("agentRadius": 0.6)", R"("agentRadius": "wide")", "/units/1/agentRadius", "a number"},
        BadCase{"UnknownMember", R"("attackEventPos": 0.4)", R"("attackEventPos": 0.4, "attackRate": 2)", "/units/1/attackRate", "is not one"},
        BadCase{"ColourOutOfRange", R"("color": [0, 0, 1])", R"("color": [0, 0, 2])", "/units/1/material/color/2", "from 0 to 1"},
        BadCase{"ArcherShootsAnEffect", R"("projectile": "Arrow")", R"("projectile": "Fx")", "/units/2/projectile", "an arrow"},
        BadCase{"RoleOfTheWrongKind", R"("warriorTemplate": "W")", R"("warriorTemplate": "B")", "/roles/warriorTemplate", "a unit"},
        BadCase{"RoleNamesNothing", R"("canonBall": "Ball")", R"("canonBall": "Bell")", "/roles/canonBall", "a cannon ball"},
        BadCase{"DuplicateName", R"("name": "A")", R"("name": "W")", "/units/2/name", "already taken"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
