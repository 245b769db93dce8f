// The unit records: what a loaded record holds, and bad data refused with the file, the JSON path
// and the reason.
#include <gtest/gtest.h>

#include <string>

#include "content/UnitsLoader.h"
#include "support/MinimalUnits.h"
#include "support/ShippedContent.h"

namespace {

using content::ContentError;
using content::Node;
using content::UnitTemplateKind;

// Reads the records alone, without building game objects, so no Engine is needed in these tests.
// The animators are the shipped ones, and the label "units.json" is what the errors are expected
// to name.
content::UnitsContent Load(const std::string& text) {
    return content::LoadUnits(Node::Parse(text, "units.json"), testing_support::ShippedAnimators());
}

// At this stage the animator is already a pointer to its controller, while projectiles, effects,
// sounds and roles are still held as names.
TEST(UnitsLoader, RecordsHoldTheAuthoredValuesTheDefaultsAndTheNamesTheyPointAt) {
    const content::UnitsContent units = Load(testing_support::kMinimalUnits);
    // An ASSERT, since the records are then read by index: 0 is the base, 1 the warrior and 2 the
    // archer, in the order of the file.
    ASSERT_EQ(units.units.size(), 3u);
    const content::UnitDef& warrior = units.units[1];
    EXPECT_EQ(warrior.name, "W");
    EXPECT_EQ(warrior.controller, "UWarriorController");
    EXPECT_EQ(warrior.animator->name(), "unit");
    EXPECT_EQ(warrior.totalHealth, 12);
    EXPECT_EQ(warrior.material.name, "w");
    EXPECT_EQ(warrior.shape.kind, engine::ShapeKind::Circle) << "a default";
    // The warrior names no smoke, so this stays empty and gets no default.
    EXPECT_FALSE(warrior.smoke);
    // Only fighting units have this part, so it is checked before the first -> on it; the base
    // below has none.
    ASSERT_TRUE(warrior.attacker);
    EXPECT_EQ(warrior.attacker->attackDamage, 3);
    EXPECT_FLOAT_EQ(warrior.attacker->attackEventPos, 0.4f);
    EXPECT_EQ(warrior.attacker->hitSound, "clang");
    EXPECT_EQ(warrior.attacker->attackState, "attack") << "a default";
    EXPECT_FLOAT_EQ(warrior.attacker->attackLenght, 1.0f) << "a default";
    EXPECT_FALSE(units.units[0].attacker) << "a base has no attacker part";
    EXPECT_EQ(units.units[2].attacker->projectile, "Arrow");

    ASSERT_EQ(units.projectiles.size(), 2u);
    // Both entries come from one list, and their kind tells an arrow from a cannon ball. Only the
    // second has damage and an explosion checked.
    EXPECT_EQ(units.projectiles[0].kind, UnitTemplateKind::Projectile);
    const content::ProjectileDef& ball = units.projectiles[1];
    EXPECT_EQ(ball.kind, UnitTemplateKind::CanonBall);
    EXPECT_EQ(ball.damageAmount, 7);
    EXPECT_EQ(ball.explosionFX, "Fx");

    EXPECT_EQ(units.baseTemplate, "B");
    EXPECT_EQ(units.archerTemplate, "A");
    EXPECT_EQ(units.canonBall, "Ball");
    EXPECT_EQ(units.KindOf("Fx"), UnitTemplateKind::Effect);
    // KindOf gives an empty result for an unknown name; it does not throw.
    EXPECT_FALSE(units.KindOf("Nobody"));
    EXPECT_TRUE(units.IsFightingUnit("A"));
    EXPECT_FALSE(units.IsFightingUnit("B")) << "a wave cannot set out a base";
    EXPECT_FALSE(units.IsFightingUnit("Arrow"));
    // In order of name and not of the file, where W comes before A. The base B is left out because
    // it is no fighting unit.
    EXPECT_EQ(content::FightingUnitNames(units), "A, W");
}

struct BadCase {
    const char* name;
    // Has to occur exactly once in kMinimalUnits, so some rows take in the next member to tell one
    // unit from another.
    const char* from;
    const char* to;
    const char* path;
    const char* reason;  // part of what was expected
};

class BadTemplates : public ::testing::TestWithParam<BadCase> {};

// The unedited text loads in the test above, so whatever is thrown here comes from the one
// replacement.
TEST_P(BadTemplates, AreRefusedNamingFilePathAndReason) {
    const BadCase& c = GetParam();
    std::string text = testing_support::kMinimalUnits;
    const size_t at = text.find(c.from);
    // These two checks keep the table honest when kMinimalUnits changes: a text that is gone would
    // edit nothing, and one that occurs twice might edit the wrong unit.
    ASSERT_NE(at, std::string::npos) << c.from;
    ASSERT_EQ(text.find(c.from, at + 1), std::string::npos) << "ambiguous: " << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    try {
        Load(text);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "units.json");
        EXPECT_EQ(error.path(), c.path);
        // The reason is looked for in expected(), which leaves out the file and the path that were
        // compared just before.
        EXPECT_NE(error.expected().find(c.reason), std::string::npos) << error.what();
    }
}

// Besides wrong types and names, this table holds limits that keep a battle from lasting for ever.
// Health may be at most 100000, so 100001 is one too many; damage starts at 1; a unit has to move;
// attackSpeed ends at 10, and being seconds per attack a larger one means fewer hits. An
// attackLenght of 8 is below 10 by itself, but with the warrior's attackSpeed of 1.5 it makes 8 *
// 1.5 = 12, over the 10 seconds allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTemplates,
    ::testing::Values(
        BadCase{"ZeroMaximumHealth", R"("totalHealth": 12)", R"("totalHealth": 0)", "/units/1/totalHealth", "maximum health"},
        BadCase{"NegativeDamage", R"("attackDamage": 3)", R"("attackDamage": -3)", "/units/1/attackDamage", "at least 1"},
        BadCase{"DamageThatNeverKills", R"("attackDamage": 3)", R"("attackDamage": 0)", "/units/1/attackDamage", "never kills"},
        BadCase{"HealthNoBattleWearsDown", R"("totalHealth": 12)", R"("totalHealth": 1e9)", "/units/1/totalHealth", "at most 100000"},
        BadCase{"BaseHealthNoBattleWearsDown", R"("totalHealth": 100)", R"("totalHealth": 100001)", "/units/0/totalHealth", "wear it down"},
        BadCase{"UnitThatNeverMoves", R"("movementSpeed": 2, "agentRadius": 0.6)", R"("movementSpeed": 0, "agentRadius": 0.6)", "/units/1/movementSpeed", "never reaches"},
        BadCase{"UnitThatAlmostNeverHits", R"("attackSpeed": 1.5)", R"("attackSpeed": 100)", "/units/1/attackSpeed", "at most 10"},
        BadCase{"AttackLengthThatStretchesTheAttack", R"("attackEventPos": 0.4)", R"("attackEventPos": 0.4, "attackLenght": 8)", "/units/1/attackLenght", "at most 10 seconds"},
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

// The only transition out of this attack state leads back to attack, at exitTime 1 and while
// IsAttacking is true. Once IsAttacking turns false no transition fits any more, and move can be
// reached only through the any-state transition on isDead. A unit that has killed its target would
// so play the attack on and on where it stands.
TEST(UnitsLoader, AnAttackStateThatOnlyRestartsItselfIsRefused) {
    // A looping attack state passes the animators file, but a unit playing it could never walk on.
    const auto animators = content::AnimatorControllerLoader::Load(Node::Parse(R"({"controllers": [
      {"name": "base", "parameters": [{"name": "Hit", "kind": "trigger"}, {"name": "isDead", "kind": "bool"}],
       "states": [{"name": "idle", "length": 1}]},
      {"name": "unit", "parameters": [{"name": "IsAttacking", "kind": "bool"}, {"name": "isDead", "kind": "bool"},
        {"name": "stuned", "kind": "trigger"}, {"name": "unstuned", "kind": "trigger"}, {"name": "attackDuration", "kind": "float"}],
       "states": [{"name": "move", "length": 1, "loop": true,
                   "transitions": [{"to": "attack", "conditions": [{"parameter": "IsAttacking", "mode": "true"}]}]},
                  {"name": "attack", "length": 1, "loop": true,
                   "transitions": [{"to": "attack", "exitTime": 1, "conditions": [{"parameter": "IsAttacking", "mode": "true"}]}]}],
       "anyStateTransitions": [{"to": "move", "conditions": [{"parameter": "isDead", "mode": "true"}]}]}]})",
                                                                             "animators.json"));
    try {
        // The units text is the unchanged one that loads with the shipped animators, so the
        // controllers above are the only cause of a refusal. The controller "base" is there, with
        // its Hit trigger, so that the base at index 0 passes and the check gets as far as the
        // warrior.
        content::LoadUnits(Node::Parse(testing_support::kMinimalUnits, "units.json"), animators);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        // The animators were accepted by their own loader, so the error names units.json: the
        // fault is that a fighting unit uses such a controller, not the controller as such.
        EXPECT_EQ(error.file(), "units.json");
        EXPECT_EQ(error.path(), "/units/1/animator");
        EXPECT_NE(error.expected().find("only restarts itself"), std::string::npos) << error.what();
    }
}

}  // namespace
