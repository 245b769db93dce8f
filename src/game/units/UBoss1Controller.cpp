#include "game/units/UBoss1Controller.h"

#include "game/units/UnitsManager.h"

namespace game {

void UBoss1Controller::Attack() {
    if (!currentTarget) {
        ChangeState(UnitState::Moving);
        return;
    }
    // The splash is centred where the target stands; read before the blow, since a kill clears
    // currentTarget through the target's death event.
    const engine::Vector3 centre = currentTarget->transform().position();
    currentTarget->TakeHit(attackDamage());
    if (hitSound) hitSound->Play();

    // An enemy unit as target is hit a second time by the splash; a base is in no side list.
    if (UnitsManager* manager = UnitsManager::Instance())
        for (const UnitRef& unit : manager->GetUnitsInArea(centre, static_cast<float>(splashArea), !playerControlled()))
            if (unit) unit->TakeHit(attackDamage());
}

}  // namespace game
