/*
 * Adds to the common unit behaviour what a base needs: its bar and health number show from Init
 * on, and its fall decides the battle. Death runs once per battle: it marks the base dead, tells
 * the manager and the listeners, then leaves hiding the visual and ending the battle to two
 * separate delayed calls.
 */
#include "game/units/UBaseController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/UnitsManager.h"

namespace game {

using engine::Ref;

void UBaseController::Init() {
    UnitController::Init();
    SetHealthBarShown(true);
    if (healthBarImage && healthBarImage->hpText) healthBarImage->hpText->gameObject().SetActive(true);
}

void UBaseController::Death() {
    MainSceneManager* root = mainSceneManager();
    // Once the battle is over (the end event clears gameHasStarted) neither base can fall again.
    if (!root || !root->gameHasStarted || state == UnitState::Dead) return;

    if (!playerControlled())
        if (CurrencyDisplay* display = CurrencyDisplay::Instance())
            StartRoutine(display->CoinsToUIFromWorld(rewardEnemyKilled, transform().position()));
    // Set before the manager and the listeners are told, so a Death call made from either returns
    // at the check above.
    state = UnitState::Dead;
    if (animator) animator->SetTrigger("isDead");
    if (UnitsManager* manager = UnitsManager::Instance()) manager->KillUnit(*this);
    OnDeath.Invoke();
    SetHealthBarShown(false);

    auto& tweens = engine::Engine::Current().tweens();
    Ref<UBaseController> self(this);
    tweens
        .DelayedCall(secondsToDisappear,
                     [self] {
                         if (!self) return;
                         if (self->visual) self->visual->SetActive(false);
                         if (self->smokeFX) self->smokeFX->Play();
                     })
        .SetLink(gameObject());
    // Independent of the disappearance: the battle ends 2 s after the fall.
    Ref<MainSceneManager> rootRef(root);
    // Taken by value, so the delayed call needs nothing from the base: a fallen player base gives
    // true, hence EndBattle(false).
    const bool lost = playerControlled();
    tweens
        .DelayedCall(kEndEventDelay,
                     [rootRef, lost] {
                         if (rootRef) rootRef->EndBattle(!lost);
                     })
        .SetLink(gameObject());
}

// Only height counts: with the base at y 27, a unit at y 25.5 with reach 2 is in range at any x
// (1.5 < 2), while one at y 25 is not.
bool UBaseController::IsInRange(engine::Vector3 pos, float range) const {
    return std::fabs(pos.y - transform().position().y) < range;
}

}  // namespace game
