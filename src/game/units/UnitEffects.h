#pragma once
// Short-lived objects of the fights: an attack's or a blast's effect shown for a moment, and an
// object removed a little later. Both are delayed calls linked to the object itself, so nothing is
// touched once the object is gone.
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace game {

/// A fresh copy of `effect` (no parent, the template's rotation) at `position`, destroyed after
/// `lifetime` seconds.
engine::GameObject& SpawnTimedEffect(const engine::Template& effect, engine::Vector3 position, float lifetime);
/// Destroys `object` after `seconds` of game time.
void DestroyAfter(engine::GameObject& object, float seconds);

}  // namespace game
