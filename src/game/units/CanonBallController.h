#pragma once
// CanonBallController: the cannon card's ball. The card flies it to `destination`; once it is
// within 0.5 of it the ball explodes, once: every enemy unit strictly within `splashArea` (x-y plane)
// takes `damageAmount`, the blast effect shows for 2 s and the ball goes 1 s later. The player's
// units and the bases are never hit.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace game {

class CanonBallController : public engine::Component {
public:
    static constexpr float kExplodeDistance = 0.5f;
    static constexpr float kEffectLifetime = 2.0f;
    static constexpr float kBallLifetimeAfterBlast = 1.0f;

    /// Damage dealt to each enemy in the blast (authored; Init does not change it).
    int damageAmount = 0;
    /// Blast radius in world units.
    int splashArea = 0;
    /// Where the ball explodes.
    engine::Vector3 destination;
    /// Not read: the cannon card moves the ball.
    float speed = 0;
    bool exploded = false;
    /// The blast effect; may be absent.
    std::shared_ptr<const engine::Template> explosionFX;

    /// Sets the destination; the blast always deals the authored damageAmount, whatever `damage`.
    void Init(engine::Vector3 dest, int damage);
    void OnUpdate() override;
    void Explode();
};

}  // namespace game
