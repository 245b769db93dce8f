#include "game/cards/TouchManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Haptics.h"
#include "engine/ui/UiEventSystem.h"
#include "game/cards/CardController.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TutorialController.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceStatus.h"
#include "game/dice/WorldDieController.h"
#include "game/flow/MainSceneManager.h"

namespace game {

namespace {

using engine::Vector3;

bool IsLocked(const DiceController& die) { return die.diceStatus && die.diceStatus->lockedDice; }

void ScaleDeckCards(float scale, const DiceController* acceptedDie) {
    auto* deck = DeckManager::TryInstance();
    if (!deck) return;
    for (const CardRef& card : deck->playerDeck) {
        if (!card) continue;
        if (acceptedDie && !card->IsDiceCompatible(acceptedDie->value)) continue;
        card->transform().SetLocalScale(Vector3{scale, scale, scale});
    }
}

}  // namespace

bool TouchManager::CanPlay(const DiceController& die, const WorlCardSpotController& spot) {
    const CardController* card = spot.linkedCard.get();
    return card && die.ready && !IsLocked(die) && card->IsDiceCompatible(die.value);
}

void TouchManager::OnStart() {
    _fingers = &engine::Engine::Current().input().fingers();
    _fingerDown = _fingers->onFingerDown.Subscribe([this](const engine::Finger& f) { OnFingerDown(f); });
    _fingerHold = _fingers->onFingerUpdate.Subscribe([this](const engine::Finger& f) { OnFingerHold(f); });
    _fingerUp = _fingers->onFingerUp.Subscribe([this](const engine::Finger& f) { OnFingerUp(f); });
}

void TouchManager::OnDestroy() {
    if (!_fingers) return;
    _fingers->onFingerDown.Unsubscribe(_fingerDown);
    _fingers->onFingerUpdate.Unsubscribe(_fingerHold);
    _fingers->onFingerUp.Unsubscribe(_fingerUp);
    _fingers = nullptr;
}

void TouchManager::OnUpdate() {
    if (engine::Input::GetKeyDown("d"))
        if (auto* root = mainSceneManager()) root->EndBattle(false);
    if (engine::Input::GetKeyDown("space"))
        if (auto* root = mainSceneManager()) root->EndBattle(true);
}

bool TouchManager::IsMouseOverUI() const { return engine::UiEventSystem::IsPointerOverUI(); }

void TouchManager::SetSelectedLook(DiceController& die, bool selected) {
    if (die.worldDie) die.worldDie->SetSelected(selected);
}

void TouchManager::OnPointerDownDie(DiceController& dice) {
    if (IsLocked(dice) || !dice.ready) return;
    if (DiceController* previous = dieDragged.get()) SetSelectedLook(*previous, false);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    dieDragged = dice;
    isDragging = false;
    SetSelectedLook(dice, true);
    CardSelected = nullptr;
    ScaleDeckCards(WorlCardSpotController::kCardScaleAccepting, &dice);
}

void TouchManager::StartDraggingDice(DiceController& dice) {
    if (!dice.ready) return;
    // A drag normally follows a press on the same die; if another die still shows the selection
    // (this one was pressed while recharging and rolled under the finger), it gives the look up.
    if (DiceController* previous = dieDragged.get(); previous && previous != &dice) SetSelectedLook(*previous, false);
    isDragging = true;
    dice.StartDrag();
    dieDragged = dice;
    CardSelected = nullptr;
}

void TouchManager::OnFingerDown(const engine::Finger& finger) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay({finger.screenPosition.x, finger.screenPosition.y, 0.0f});
    auto hit = engine::Physics::Raycast(ray);
    if (!hit || hit->gameObject().layer != kCardSpotLayer) return;

    WorlCardSpotController* spot = hit->gameObject().GetComponent<WorlCardSpotController>();
    CardSelected = spot;
    if (!spot || !spot->isOccupied()) return;

    DiceController* die = dieDragged.get();
    if (!die) return;  // the spot stays selected

    if (CanPlay(*die, *spot)) {
        if (!die->worldDie) return;
        engine::Transform& flying = die->worldDie->transform();
        engine::Ref<DiceController> flown(die);
        engine::Engine::Current().tweens().Move(flying, spot->transform().position(), kTapFlightDuration)
            .OnComplete([self = engine::Ref<TouchManager>(this), flown] {
                if (self) self->CompleteTap(flown);
            });
        return;
    }
    Refuse(*die, *spot);
    die->ResetDie();
    SetSelectedLook(*die, false);
    ResetCardScales();
    dieDragged = nullptr;
}

void TouchManager::CompleteTap(const engine::Ref<DiceController>& flown) {
    // The completion plays whatever die and spot are selected when the flight ends, but only as a
    // tap (a drag begun meanwhile ends with its own release) and only if the card still takes it:
    // a roll, another press or another tap may have changed the selection during the 0.4 s.
    DiceController* die = dieDragged.get();
    WorlCardSpotController* spot = CardSelected.get();
    if (die && spot && !isDragging && CanPlay(*die, *spot)) {
        Play(*die, *spot);
        if (die->worldDie)
            engine::Engine::Current().tweens().Scale(die->worldDie->transform(), Vector3::One(), kPlayedDieScaleDuration);
        SetSelectedLook(*die, false);
        ResetCardScales();
        dieDragged = nullptr;
    }
    // A flown die that was not played would stay on the card, and its next drag would take that
    // place for its rest position: it goes back, still selected only if it still is.
    if (DiceController* left = flown.get(); left && left->ready && !left->draging())
        ReturnToRest(*left, left == dieDragged.get());
}

void TouchManager::OnFingerHold(const engine::Finger&) {}

void TouchManager::OnFingerUp(const engine::Finger&) {
    DiceController* die = dieDragged.get();
    if (!die || !isDragging) return;  // a release after a simple press keeps the selection

    WorlCardSpotController* spot = CardSelected.get();
    if (spot && CanPlay(*die, *spot)) {
        spot->linkedCard->OnDieDropped.Invoke();
        Play(*die, *spot);
    } else {
        if (spot && spot->isOccupied()) Refuse(*die, *spot);
        die->ResetDie();
    }
    SetSelectedLook(*die, false);
    die->StopDrag();
    dieDragged = nullptr;
    ResetCardScales();
}

void TouchManager::Refuse(DiceController& die, WorlCardSpotController& spot) {
    spot.linkedCard->OnDieRefused.Invoke();
    if (die.worldDie) die.worldDie->OnRefused.Invoke();
}

void TouchManager::Play(DiceController& die, WorlCardSpotController& spot) {
    die.SpendDice();
    spot.ActivateCard(die);
    StopTutorialHand();
}

void TouchManager::ResetCardScales() { ScaleDeckCards(WorlCardSpotController::kCardScaleOnSpot, nullptr); }

void TouchManager::ReturnToRest(DiceController& die, bool stillSelected) {
    if (die.worldDie) die.worldDie->transform().SetPosition(die.worldOriginalPos());
    if (!stillSelected) SetSelectedLook(die, false);
}

void TouchManager::StopTutorialHand() {
    auto* tutorial = TutorialController::TryInstance();
    if (!tutorial) return;
    tutorial->handDismissed = true;
    if (engine::GameObject* hand = tutorial->handImageAnimDragDropParent.get()) {
        engine::Engine::Current().tweens().Kill(*hand, false);
        hand->SetActive(false);
    }
}

}  // namespace game
