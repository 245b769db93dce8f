#pragma once
// UnitTemplatesLoader: reads the unit templates of content/units.json and turns each into an
// engine::Template whose build function adds the components with their authored values: the unit
// component of its controller kind, the Animator with its controller (from content/animators.json),
// the NavAgent, the visual child with its renderer, the health bar child, the smoke, the hit sound.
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
// archer's projectile, a giant's effect, a role) must name one of the right kind. Unknown members
// are refused, so a misspelt one does not silently fall back to a default. Any problem is a
// ContentError naming the file, the JSON path and what was expected (a missing or mistyped field, a
// negative value, a maximum health of 0, an attack speed of 0, an unknown controller or animator).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "engine/core/Template.h"

namespace content {

/// What a template makes.
enum class UnitTemplateKind { Attacker, Base, Projectile, CanonBall, Effect };

/// The loaded templates, shared and read-only while the game runs.
struct UnitTemplates {
    struct Entry {
        std::shared_ptr<const engine::Template> tmpl;
        UnitTemplateKind kind;
    };
    std::map<std::string, Entry, std::less<>> byName;

    /// The templates the battle scene needs, by their role.
    std::shared_ptr<const engine::Template> baseTemplate, enemyBaseTemplate, warriorTemplate, archerTemplate;
    std::shared_ptr<const engine::Template> fxSpawnUnit, canonBall;

    /// The template named `name`, nullptr when there is none.
    std::shared_ptr<const engine::Template> Find(std::string_view name) const;
    /// The fighting unit named `name` (what a wave step or a spawn card may set out), else nullptr.
    std::shared_ptr<const engine::Template> FindUnit(std::string_view name) const;
};

/// Reads `root` (the top-level object of units.json) with the animation controllers it may name.
UnitTemplates LoadUnitTemplates(const Node& root, const AnimatorControllerLoader::Controllers& animators);
/// Reads `folder`/units.json with the controllers of `folder`/animators.json.
UnitTemplates LoadUnitTemplates(const std::filesystem::path& folder);

}  // namespace content
