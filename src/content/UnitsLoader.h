#pragma once
// UnitsLoader: reads the unit templates of content/units.json into plain records: the effects,
// the projectiles (arrows and cannon balls), the units and bases with their authored values, and
// the roles the battle scene fills from them, by template name. The scene layer turns the records
// into object templates (scenes/UnitTemplates.h).
//
//   {"roles": {"baseTemplate": "PlayerBase", "enemyBaseTemplate": "EnemyBase",
//              "warriorTemplate": "Warrior", "archerTemplate": "Archer",
//              "fxSpawnUnit": "SpawnFx", "canonBall": "CanonBall"},
//    "effects": [{"name": "SpawnFx", "color": [r, g, b, a], "duration": 1, "burst": 20}],
//    "projectiles": [{"name": "Arrow", "controller": "UnitProjectile", "speed": 14, ...},
//                    {"name": "CanonBall", "controller": "CanonBallController", "damageAmount": 10,
//                     "splashArea": 3, "speed": 12, "explosionFX": "BlastFx"}],
//    "units": [{"name": "Warrior", "controller": "UWarriorController", "animator": "unit",
//               "totalHealth": 40, ...}]}
//
// Every template name is unique across the three lists; a reference to another template (an
// archer's projectile, a giant's effect, a role) must name one of the right kind listed earlier.
// Unknown members are refused, so a misspelt one does not silently fall back to a default. Any
// problem is a ContentError naming the file, the JSON path and what was expected (a missing or
// mistyped field, a negative value, a maximum health of 0, an attack speed of 0, an unknown
// controller or animator).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace content {

/// How far short of its attack range a fighting unit stops (the unit's own kStoppingMargin, which
/// the scene layer checks against this): no attack range may be shorter.
inline constexpr float kUnitStoppingMargin = 0.5f;

/// What a template makes.
enum class UnitTemplateKind { Attacker, Base, Projectile, CanonBall, Effect };

/// A particle effect: an entry of "effects" (a template of its own), a unit's smoke or the effect
/// of one of its animation states.
struct EffectDef {
    /// The template name, for an entry of "effects"; empty for an effect a unit carries.
    std::string name;
    engine::Color color;
    float duration = 1;  // 0 plays until stopped
    int burst = 20;
};

/// A body flying to its target: an arrow (UnitProjectile) or a cannon ball (CanonBallController).
struct ProjectileDef {
    std::string name;
    /// Projectile for an arrow, CanonBall for a cannon ball.
    UnitTemplateKind kind = UnitTemplateKind::Projectile;
    engine::Material material;
    float size = 1;
    float speed = 1;
    engine::ShapeDef shape;
    // Cannon balls
    int damageAmount = 0;
    int splashArea = 0;
    /// The effect template played where the ball lands; empty for none.
    std::string explosionFX;
};

/// A state of the unit's animation that plays an effect of its own (PlayFxAnimatorBahviour).
struct StateEffectDef {
    std::string state;
    /// The name of the effect's child object, which the behaviour plays.
    std::string fxName;
    EffectDef effect;
};

/// What a fighting unit adds to the parts of every unit.
struct AttackerDef {
    engine::Material hitMaterial;
    float durationNormalToHit = 0, durationHitToNormal = 0;
    int attackDamage = 0;
    float attackRange = 1, attackSpeed = 1, movementSpeed = 1, agentRadius = 0.5f;
    std::string attackState = "attack";
    float attackLenght = 1, attackEventPos = 0.5f;
    /// The clip played on each blow; empty for none.
    std::string hitSound;
    std::vector<StateEffectDef> stateEffects;
    // Variants, by template name
    std::string projectile;   // archer: an arrow
    int splashArea = 0;       // giant, boss
    float splashPourcentage = 0;  // giant
    std::string aoeFx;        // giant: an effect, empty for none
};

/// A unit or a base: health, reward, disappearance, body, bar and smoke; a fighting unit also
/// has its attacker part.
struct UnitDef {
    std::string name;
    /// The unit component: UBaseController, UWarriorController, UArcherController, UGiantController
    /// or UBoss1Controller.
    std::string controller;
    std::shared_ptr<const engine::AnimatorController> animator;
    int totalHealth = 1;
    int rewardEnemyKilled = 0;
    float secondsToDisappear = 0;
    engine::Material material;
    float size = 1;
    engine::Vector3 healthBarOffset{0, 0, 1};
    engine::Vector2 healthBarSize{1.4f, 0.25f};
    engine::ShapeDef shape;
    std::optional<EffectDef> smoke;
    /// None for a base.
    std::optional<AttackerDef> attacker;
};

/// Everything units.json holds, in file order within each list.
struct UnitsContent {
    std::vector<EffectDef> effects;
    std::vector<ProjectileDef> projectiles;
    std::vector<UnitDef> units;
    /// What every template name of the file makes.
    std::map<std::string, UnitTemplateKind, std::less<>> kinds;

    /// The templates the battle scene needs, by their role: template names.
    std::string baseTemplate, enemyBaseTemplate, warriorTemplate, archerTemplate;
    std::string fxSpawnUnit, canonBall;

    /// What the template named `name` makes; none when there is no such template.
    std::optional<UnitTemplateKind> KindOf(std::string_view name) const;
    /// Whether `name` is a fighting unit (what a wave step or a spawn card may set out).
    bool IsFightingUnit(std::string_view name) const { return KindOf(name) == UnitTemplateKind::Attacker; }
};

/// The names of the fighting units, in name order and comma-separated, for messages.
std::string FightingUnitNames(const UnitsContent& units);

/// Reads `root` (the top-level object of units.json) with the animation controllers it may name.
UnitsContent LoadUnits(const Node& root, const AnimatorControllerLoader::Controllers& animators);

}  // namespace content
