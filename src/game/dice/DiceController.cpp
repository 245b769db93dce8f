#include "game/dice/DiceController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraFitterController.h"
#include "game/cards/TouchManager.h"
#include "game/dice/DiceStatus.h"
#include "game/dice/RessourceManager.h"
#include "game/dice/WorldDieController.h"
#include "game/flow/SaveUtils.h"
#include "game/util/GameSounds.h"

namespace game {

using engine::Vector3;

namespace {
// The bar's first die starts its first recharge this far along, so that it rolls almost at once.
constexpr float kFirstDieHeadStart = 0.99f;
constexpr const char* kLockedText = "Locked";

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
}  // namespace

float DiceController::CooldownFactor(int faceCount) {
    switch (faceCount) {
        case 8: return 1.2f;
        case 10: return 1.35f;
        case 12: return 1.5f;
        case 20: return 2.0f;
        default: return 1.0f;
    }
}

int DiceController::RollMinimum(bool firstShotOfDie, int firstTimePlaying, int nbOfRoll) {
    if (firstShotOfDie) return 2;
    // The opening battles (no battle lost yet) are kind: no 1s and no 2s after a die's first roll.
    if (firstTimePlaying == 0) return 3;
    return nbOfRoll < kRollsBeforeOnes ? 2 : 1;
}

int DiceController::DrawValue(int minimum, int faceCount) {
    const int highest = std::max(faceCount, 1);
    const int lowest = std::clamp(minimum, 1, highest);
    // Drawn as an offset so that a face count as large as the int range cannot overflow.
    return lowest + engine::Random::Range(0, highest - lowest + 1);
}

bool DiceController::locked() const { return diceStatus && diceStatus->lockedDice; }

int DiceController::faceCount() const { return diceStatus ? diceStatus->maxValue : 0; }

bool DiceController::IsFirstDieOfBar() const {
    RessourceManager* bar = RessourceManager::Instance();
    return bar && !bar->dices.empty() && bar->dices.front().get() == this;
}

void DiceController::Init() {
    _originalPos = transform().position();
    SchedulePlacement();
    cooldown *= CooldownFactor(faceCount());
    _currentCD = IsFirstDieOfBar() ? cooldown * kFirstDieHeadStart : 0.0f;
    if (coolDownParent) coolDownParent->SetActive(true);
}

void DiceController::SchedulePlacement() {
    // The bar element's place on the screen is settled a moment after the bar shows.
    engine::Engine::Current()
        .tweens()
        .DelayedCall(
            kWorldDiePlacementDelay,
            [self = engine::Ref<DiceController>(this)] {
                if (self) self->PlaceWorldDie();
            },
            true)
        .SetLink(gameObject());
}

Vector3 DiceController::BarRestPosition(Vector3 fallback) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return fallback;
    // On the overlay interface the bar element's world position is its place on the screen.
    const Vector3 bar = transform().position();
    return camera->ScreenToWorldPoint({bar.x, bar.y, -kWorldDieDepthFactor * camera->transform().position().z});
}

void DiceController::RestOverBar() {
    if (!worldDie || !worldDie->gameObject().activeSelf()) return;  // not placed yet: it will be
    engine::Transform& die = worldDie->transform();
    const Vector3 rest = BarRestPosition(_worldOriginalPos);
    if (die.position() == _worldOriginalPos) die.SetPosition(rest);
    _worldOriginalPos = rest;
    worldDie->SetOriginalPos(rest);
}

void DiceController::PlaceWorldDie() {
    if (!worldDie) return;
    // While the camera still fits the battlefield to the screen, a place taken now would be left
    // behind by the view; the die takes its place once the view has settled.
    if (const auto* fitter = CameraFitterController::TryInstance(); fitter && fitter->running()) {
        SchedulePlacement();
        return;
    }
    engine::Transform& die = worldDie->transform();
    const Vector3 rest = BarRestPosition(die.position());
    die.SetPosition(rest);
    _worldOriginalPos = rest;
    worldDie->faceCount = faceCount();
    // The world die waits hidden until its bar die first takes part in a battle; from here on it
    // shows, greyed until the first roll.
    worldDie->gameObject().SetActive(true);
    worldDie->Init(_worldOriginalPos);
    // A die that rolled before its world die was placed (the bar's first die rolls after 1 % of its
    // recharge, sooner than the placement) would otherwise look greyed and unrolled while ready.
    if (ready) worldDie->SetValue(value);
}

void DiceController::OnUpdate() {
    if (locked()) return;
    if (!ready) {
        if (_currentCD < cooldown) {
            _currentCD += engine::Time::deltaTime();
            if (cooldownImage) cooldownImage->SetFillAmount(_currentCD / cooldown);
            ShowSecondsLeft();
        } else {
            RollDice();
        }
    }
    if (_draging) FollowPointer();
}

void DiceController::ShowSecondsLeft() {
    if (!cooldownSecondsText) return;
    // Whole seconds, rounded up: "1" until the die rolls, never "0" while it still recharges.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, cooldown - _currentCD)));
    cooldownSecondsText->text = fmt::format("{}", std::max(1, left));
}

void DiceController::FollowPointer() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !worldDie) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const Vector3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().position().z});
    // Above the finger, so that the finger does not hide the die.
    worldDie->transform().SetPosition({at.x, at.y + kDragLift, _worldOriginalPos.z});
}

void DiceController::RollDice() {
    _currentCD = 0.0f;
    const int minimum = RollMinimum(_firstShotOfDie, SaveUtils::GetFirstTimePlaying(), SaveUtils::GetNbOfRoll());
    _firstShotOfDie = false;
    value = DrawValue(minimum, faceCount());
    if (worldDie && worldDie->animator) worldDie->animator->SetBool("reset", true);
    ResetDie();
    if (worldDie) {
        worldDie->gameObject().SetActive(true);
        worldDie->SetValue(value);
    }
    ready = true;
    engine::Audio::Play(sounds::kDieRolled);
    if (valueText) {
        valueText->text = std::to_string(value);
        SetShown(valueText.get(), true);
    }
    if (coolDownParent) coolDownParent->SetActive(false);
    // Every roll counts, rerolls included. A damaged save at the top of the range stays there.
    const int rolls = SaveUtils::GetNbOfRoll();
    SaveUtils::SetNbOfRoll(rolls < INT_MAX ? rolls + 1 : rolls);
}

void DiceController::ResetDie() {
    if (worldDie) {
        worldDie->transform().SetPosition(_worldOriginalPos);
        engine::Engine::Current().tweens().Scale(worldDie->transform(), Vector3::One(), kResetScaleDuration);
    }
    // A die picked by a tap (not a drag) loses that selection whenever any die rolls.
    if (TouchManager* touch = TouchManager::Instance(); touch && !touch->isDragging) touch->dieDragged = nullptr;
}

void DiceController::SpendDice() {
    ready = false;
    if (worldDie) {
        const Vector3 at = worldDie->transform().position();
        worldDie->transform().SetPosition({at.x, at.y, _worldOriginalPos.z});
        worldDie->SpendDie();
    }
    SetShown(valueText.get(), false);
    _currentCD = 0.0f;
    if (coolDownParent) coolDownParent->SetActive(true);
}

void DiceController::StartDrag() {
    _draging = true;
    engine::Audio::Play(sounds::kDiePicked);
    _originalPos = transform().position();
    if (worldDie) _worldOriginalPos = worldDie->transform().position();
}

void DiceController::StopDrag() {
    _draging = false;
    engine::Audio::Play(sounds::kDieDropped);
    transform().SetPosition(_originalPos);
}

void DiceController::SetLockState(bool isLocked) {
    if (diceStatus) diceStatus->lockedDice = isLocked;
    if (isLocked) {
        if (constraintText) constraintText->text = kLockedText;
        SetShown(constraintText.get(), true);
        SetShown(cooldownImage.get(), false);
    } else {
        SetShown(constraintText.get(), false);
        if (coolDownParent) coolDownParent->SetActive(true);
        SetShown(cooldownImage.get(), true);
    }
}

}  // namespace game
