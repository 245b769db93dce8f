#include "game/units/UnitController.h"

#include <climits>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/services/Haptics.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/flow/GameManager.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitsManager.h"

namespace game {

using engine::Ref;

void UnitController::Init() {
    _healthAmount = totalHealth();
    SetHealthBarShown(false);
    ShowHealth();
}

void UnitController::TakeHit(int value) {
    // Health has no lower bound, but it must not wrap round: a huge blow leaves the most negative value.
    std::int64_t health = static_cast<std::int64_t>(_healthAmount) - value;
    _healthAmount = static_cast<int>(health < INT_MIN ? INT_MIN : (health > INT_MAX ? INT_MAX : health));
    ShowHealth();
    if (_healthAmount < _totalHealth && healthBarImage && state != UnitState::Dead) SetHealthBarShown(true);

    const bool base = IsBase();
    if (!base && skinnedMeshRenderer) {
        // The flash runs on the game-wide manager, so it goes on while this unit is hidden or pooled.
        if (GameManager* gm = GameManager::Instance())
            gm->StartRoutine(LerpMaterial(skinnedMeshRenderer, flash().originalMaterial, flash().hitMaterial,
                                          flash().durationNormalToHit, flash().durationHitToNormal));
    }
    if (_healthAmount > 0) return;
    if (!base && skinnedMeshRenderer) skinnedMeshRenderer->SetMaterial(flash().originalMaterial);
    Death();
}

void UnitController::Death() {
    UnitsManager* manager = UnitsManager::Instance();
    if (!playerControlled() && (!manager || manager->paysForDeaths())) {
        CurrencyDisplay* display = CurrencyDisplay::Instance();
        GameManager* gm = GameManager::Instance();
        if (display && gm) gm->StartRoutine(display->CoinsToUIFromWorld(rewardEnemyKilled, transform().position()));
    }
    if (manager) manager->KillUnit(*this);
    // The chasers of this life are told once; a later life of this object must not call them again.
    OnDeath.Invoke();
    OnDeath.RemoveAllListeners();
    SetHealthBarShown(false);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);

    Ref<UnitController> self(this);
    engine::Engine::Current()
        .tweens()
        .DelayedCall(secondsToDisappear,
                     [self] {
                         if (!self) return;
                         if (self->visual) self->visual->SetActive(false);
                         if (self->smokeFX) self->smokeFX->Play();
                         engine::Pool::Current().Despawn(self->gameObject(), kDespawnDelay);
                     })
        .SetLink(gameObject());
}

const UnitFlashLook& UnitController::flash() const {
    static const UnitFlashLook kNone;
    return flashLook ? *flashLook : kNone;
}

void UnitController::Reset() {
    if (visual) visual->SetActive(true);
}

bool UnitController::IsInRange(engine::Vector3 pos, float range) const {
    return engine::Vector3::Distance(pos, transform().position()) < range;
}

engine::Routine UnitController::LerpMaterial(Ref<engine::Renderer> renderer, engine::Material original,
                                             engine::Material hit, float durationNormalToHit,
                                             float durationHitToNormal) {
    // Each step checks the renderer, which may be destroyed with its unit while the flash runs.
    float t = 0;
    while (t < durationNormalToHit) {
        if (!renderer) co_return;
        renderer->BlendMaterials(original, hit, t / durationNormalToHit);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!renderer) co_return;
    renderer->SetMaterial(hit);
    co_await engine::WaitForSeconds{kFlashHold};
    t = 0;
    while (t < durationHitToNormal) {
        if (!renderer) co_return;
        renderer->BlendMaterials(hit, original, t / durationHitToNormal);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (renderer) renderer->SetMaterial(original);
}

void UnitController::ShowHealth() {
    if (!healthBarImage) return;
    // The authored maximum is positive; a template that breaks that shows an empty bar, not NaN.
    float fill = _totalHealth > 0 ? static_cast<float>(_healthAmount) / static_cast<float>(_totalHealth) : 0.0f;
    healthBarImage->ShowHealth(fill, _healthAmount);
}

void UnitController::SetHealthBarShown(bool shown) {
    if (healthBarImage) healthBarImage->gameObject().SetActive(shown);
}

bool UnitController::IsBase() const { return gameObject().GetComponent<UBaseController>() != nullptr; }

}  // namespace game
