#pragma once
// UBoss1Controller: the boss. Each blow hits its target with the full damage, then every unit of
// the other side around the target with the full damage again (an enemy unit as target is hit twice).
#include "game/units/UnitAttackerController.h"

namespace game {

class UBoss1Controller : public UnitAttackerController {
public:
    /// Radius of the splash around the target, in world units (x-y plane).
    int splashArea = 0;

    void Attack() override;
};

}  // namespace game
