#include "game/units/UGiantController.h"

#include <climits>
#include <cmath>

#include "game/units/UnitEffects.h"
#include "game/units/UnitsManager.h"

namespace game {

void UGiantController::Attack() {
    if (!currentTarget) {
        ChangeState(UnitState::Moving);
        return;
    }
    const engine::Vector3 centre = currentTarget->transform().position();
    if (aoeFx) SpawnTimedEffect(*aoeFx, centre, kEffectLifetime);

    // An enemy unit as target lies in its own splash; a base is in no side list and takes none.
    if (UnitsManager* manager = UnitsManager::Instance()) {
        const int share = SplashShare(splashPourcentage, attackDamage());
        for (const UnitRef& unit : manager->GetUnitsInArea(centre, static_cast<float>(splashArea), !playerControlled()))
            if (unit) unit->TakeHit(share);
    }
    // The splash may have killed the chased target, whose death event then cleared currentTarget.
    if (currentTarget) {
        currentTarget->TakeHit(attackDamage());
        if (hitSound) hitSound->Play();
    } else {
        ChangeState(UnitState::Moving);
    }
}

int UGiantController::SplashShare(float fraction, int damage) {
    const float share = std::trunc(fraction * static_cast<float>(damage));
    if (std::isnan(share)) return 0;
    if (share <= static_cast<float>(INT_MIN)) return INT_MIN;
    if (share >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(share);
}

}  // namespace game
