/*
 * Turns a state into fixed text; the switch has no default, so a number outside the six listed
 * falls through to "Unknown".
 */
#include "game/units/UnitState.h"

namespace game {

const char* ToString(UnitState state) {
    switch (state) {
        case UnitState::Static: return "Static";
        case UnitState::Moving: return "Moving";
        case UnitState::Chasing: return "Chasing";
        case UnitState::Attacking: return "Attacking";
        case UnitState::Dead: return "Dead";
        case UnitState::Stun: return "Stun";
    }
    return "Unknown";
}

}  // namespace game
