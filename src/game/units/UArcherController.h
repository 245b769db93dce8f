#pragma once
// UArcherController: the archer. Each blow fires a homing arrow (UnitProjectile) at the target; the
// damage arrives with the arrow, so the archer plays no hit sound and fires no "Hit" on a base.
#include <memory>

#include "engine/core/Template.h"
#include "game/units/UnitAttackerController.h"

namespace game {

class UArcherController : public UnitAttackerController {
public:
    /// The arrow; a template whose root carries a UnitProjectile.
    std::shared_ptr<const engine::Template> projectileTemplate;

    void Attack() override;
    /// A fresh arrow (not pooled, no parent) at the archer, flying to the current target.
    void FireProjectile();
};

}  // namespace game
