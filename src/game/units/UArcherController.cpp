#include "game/units/UArcherController.h"

#include "game/units/UnitProjectile.h"
#include "game/util/GameSounds.h"

#include "engine/services/Audio.h"

namespace game {

void UArcherController::Attack() {
    // Unlike the melee blow, an arrow is loosed at any target still held, active or not.
    if (!currentTarget) {
        ChangeState(UnitState::Moving);
        return;
    }
    FireProjectile();
}

void UArcherController::FireProjectile() {
    if (!projectileTemplate) return;
    engine::Audio::Play(sounds::kArrow);
    engine::GameObject& arrow = engine::Instantiate(*projectileTemplate);
    arrow.transform().SetPosition(transform().position());
    if (auto* projectile = arrow.GetComponent<UnitProjectile>()) projectile->Init(currentTarget, attackDamage());
}

}  // namespace game
