#pragma once
// EnemySpawn: one spawn step of an enemy wave: after `delay` seconds, `unitCount` enemies of one
// kind are set out in rows in front of the enemy base.
#include <memory>

#include "engine/core/Template.h"

namespace game {

struct EnemySpawn {
    /// The enemy kind: a unit template whose object carries a UnitController.
    std::shared_ptr<const engine::Template> type;
    /// How many units the step sets out.
    int unitCount = 0;
    /// Seconds to wait before the group is set out, counted from the previous group or from the
    /// end of the previous wave's pause.
    float delay = 0;
};

}  // namespace game
