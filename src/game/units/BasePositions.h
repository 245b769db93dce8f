#pragma once
// Where the bases stand, in the world's x-y plane. The units manager sets them out here, and the
// battlefield's content is checked against them (the walkable field must hold both).
#include "engine/core/Math.h"

namespace game {

inline constexpr engine::Vector2 kPlayerBasePosition{0.0f, -19.0f};
/// A quarter unit off the centre line, so that units walking straight up do not meet its corner
/// head-on.
inline constexpr engine::Vector2 kEnemyBasePosition{0.25f, 27.0f};

}  // namespace game
