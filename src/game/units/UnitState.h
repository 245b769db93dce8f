#pragma once
// UnitState: what a unit is doing. The values are stored and compared as 32-bit integers, so their
// numbers are fixed.
#include <cstdint>

namespace game {

enum class UnitState : std::int32_t {
    Static = 0,     // the authored default; no operation sets it
    Moving = 1,     // walking toward the enemy base and looking for enemies
    Chasing = 2,    // following a chosen enemy until it is in range
    Attacking = 3,  // standing still and attacking its target
    Dead = 4,       // neither searches, chases nor attacks; its health bar stays hidden
    Stun = 5,       // frozen by the freeze card
};

/// The state's name as the game spells it ("Moving", ...), for the state dump and diagnostics.
const char* ToString(UnitState state);

}  // namespace game
