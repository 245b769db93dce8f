/*
 * Holds one JSON text that the template tests parse in place of the shipped units file, so their
 * expected numbers do not depend on the game's balance.
 */
#pragma once
// Test support: a units.json with one template of each kind the battle needs, with values easy to
// recognise; it names controllers of the shipped animators.json.
#include <string>

namespace testing_support {

// Records refer to each other by name, so a rename must be made everywhere: both base roles name
// "B", the archer's projectile is "Arrow", and "Ball" explodes with "Fx". UnitTemplatesTest
// repeats many of these values, such as health 12 for "W" and 100 for "B", and must change with
// them. Missing keys count too: "W" has no smoke effect and "A" no hitSound, and the tests expect
// empty pointers there.
inline const std::string kMinimalUnits = R"({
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

}  // namespace testing_support
