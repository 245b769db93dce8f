/*
 * A distance check on each update sets off the blast, which collects its targets through the units
 * manager and leaves the effect and the ball to timed removal. Init has to supply the destination
 * before the first update, because the check compares against it at once.
 */
#include "game/units/CanonBallController.h"

#include "engine/services/Audio.h"
#include "game/units/UnitController.h"
#include "game/units/UnitEffects.h"
#include "game/units/UnitsManager.h"
#include "game/util/GameSounds.h"

namespace game {

void CanonBallController::Init(engine::Vector3 dest, int /*damage*/) { destination = dest; }

void CanonBallController::OnUpdate() {
    if (!exploded && engine::Vector3::Distance(transform().position(), destination) < kExplodeDistance) Explode();
}

void CanonBallController::Explode() {
    // Set first, so that OnUpdate cannot start a second blast while the ball waits for its
    // removal.
    exploded = true;
    engine::Audio::Play(sounds::kBlast);
    const engine::Vector3 centre = transform().position();
    if (UnitsManager* manager = UnitsManager::Instance())
        for (const UnitRef& unit : manager->GetUnitsInArea(centre, static_cast<float>(splashArea), false))
            if (unit) unit->TakeHit(damageAmount);
    if (explosionFX) SpawnTimedEffect(*explosionFX, centre, kEffectLifetime);
    DestroyAfter(gameObject(), kBallLifetimeAfterBlast);
}

}  // namespace game
