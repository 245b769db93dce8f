#pragma once
// UGiantController: the giant. Each blow splashes a share of its damage on every unit of the other
// side around its target (the target included), then hits the target with the full damage if the
// splash has not already killed it.
#include <memory>

#include "engine/core/Template.h"
#include "game/units/UnitAttackerController.h"

namespace game {

class UGiantController : public UnitAttackerController {
public:
    /// Seconds an attack's effect stays before it is destroyed.
    static constexpr float kEffectLifetime = 2.0f;

    /// Radius of the splash around the target, in world units (x-y plane).
    int splashArea = 0;
    /// Fraction of attackDamage dealt to each unit in the splash (0.5 is half).
    float splashPourcentage = 0;
    /// The effect shown at the target at each attack; may be absent.
    std::shared_ptr<const engine::Template> aoeFx;

    void Attack() override;

    /// What the splash deals to each unit: splashPourcentage x attackDamage truncated toward zero,
    /// kept within the range of a health value.
    static int SplashShare(float fraction, int damage);
};

}  // namespace game
