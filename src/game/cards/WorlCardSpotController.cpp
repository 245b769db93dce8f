/*
 * Carries one card through its stay on a spot: in from the side, face up, played, out again and
 * replaced. The steps are chained through tween completions, so each callback tests its references
 * again before acting. linkedCard marks the spot as occupied and _leaving keeps the exit from
 * starting twice; both are reset when the card has left or is taken back. The pointer handlers
 * share the touch manager's CardSelected, which ActivateCard clears last.
 */
#include "game/cards/WorlCardSpotController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/services/Audio.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Tween.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TouchManager.h"
#include "game/dice/DiceController.h"
#include "game/util/GameSounds.h"

namespace game {

using engine::Vector3;

namespace {

engine::Tweens& Tweens() { return engine::Engine::Current().tweens(); }

Vector3 Uniform(float scale) { return Vector3::One() * scale; }

}  // namespace

Vector3 WorlCardSpotController::RestPosition() const {
    return cardPos ? cardPos->transform().position() : transform().position();
}

Vector3 WorlCardSpotController::OffscreenPosition() const {
    // A spot resting at x = 2 gives -28 on the left side and 32 on the right.
    return RestPosition() + Vector3{left ? -kOffscreenShift : kOffscreenShift, 0, 0};
}

void WorlCardSpotController::SetCard(CardController& card) {
    linkedCard = card;
    // A new card starts with no exit under way; a flag left set would make HideCard ignore it.
    _leaving = false;
    card.transform().SetPosition(OffscreenPosition());
    const float tilt = engine::Random::Range(-randomRotationRange, randomRotationRange);
    card.transform().SetLocalEulerAngles({0, tilt, 0});
}

void WorlCardSpotController::ShowCard() {
    CardController* card = linkedCard.get();
    if (!card) return;
    // Set at once rather than tweened, so the card already has its spot size while it slides in.
    card->transform().SetLocalScale(Uniform(kCardScaleOnSpot));
    engine::Ref<WorlCardSpotController> self(this);
    engine::Ref<CardController> shown(card);
    Tweens().Move(card->transform(), RestPosition(), kSlideInDuration).OnComplete([self, shown] {
        if (!shown) return;
        shown->RevealCard();
        if (self) self->InitCard();
    });
}

void WorlCardSpotController::InitCard() {
    if (!constraintText) return;
    const std::string label = linkedCard ? linkedCard->constraint().SpotLabel() : std::string();
    // The label keeps its old text while hidden; only a constrained card shows it.
    constraintText->gameObject().SetActive(!label.empty());
    if (!label.empty()) constraintText->text = label;
}

// Two tweens in a row: a 0.2 s pause, then a 0.3 s slide. The spot stays occupied for all of it,
// and linkedCard is cleared in OnCardLeft.
void WorlCardSpotController::HideCard() {
    CardController* card = linkedCard.get();
    if (!card || _leaving) return;
    _leaving = true;
    engine::Ref<WorlCardSpotController> self(this);
    engine::Ref<CardController> leaving(card);
    // Linked to the card, so that taking the card back (a battle stop) cancels the whole exit.
    Tweens()
        .DelayedCall(
            kLeaveDelay,
            [self, leaving] {
                if (!self || !leaving) return;
                Tweens()
                    .Move(leaving->transform(), self->OffscreenPosition(), kSlideOutDuration)
                    .OnComplete([self, leaving] {
                        if (self) self->OnCardLeft(leaving);
                    });
            },
            true)
        .SetLink(card->gameObject());
}

void WorlCardSpotController::OnCardLeft(engine::Ref<CardController> card) {
    // Goes on only if the card that slid out is still the one on this spot; one taken back or
    // replaced meanwhile must not be sent to the used pile from here.
    if (!card || linkedCard.get() != card.get()) return;
    card->HideCard();
    DeckManager* deck = DeckManager::Instance();
    if (deck) deck->SendCardToUsed(*card);
    // The spot is freed before the deck draws, since a spot still holding its card would count as
    // occupied.
    linkedCard = nullptr;
    _leaving = false;
    if (deck) deck->DrawCard();  // normally onto this spot, the only free one
}

void WorlCardSpotController::ActivateCard(DiceController& die) {
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    engine::Audio::Play(sounds::kCardPlayed);
    // The effect starts while the touch manager still names this spot: flying effects start here.
    if (CardController* card = linkedCard.get()) card->ActivateCard(die);
    HideCard();
    if (TouchManager* touch = TouchManager::Instance()) touch->CardSelected = nullptr;
}

void WorlCardSpotController::OnStartOver() {
    TouchManager* touch = TouchManager::Instance();
    if (!touch) return;
    touch->CardSelected = this;
    CardController* card = linkedCard.get();
    DiceController* die = touch->dieDragged.get();
    if (!die || !card) return;
    startedDragging = true;
    // Remembered so that OnEndOver can undo the enlargement: a card highlighted at 1.4 grows to
    // 1.6 under the pointer and returns to 1.4, not to the plain 1.3.
    cardScale = card->transform().localScale();
    if (card->IsDiceCompatible(die->value))
        Tweens().Scale(card->transform(), Uniform(kCardScaleUnderPointer), kHoverScaleDuration);
}

void WorlCardSpotController::OnEndOver() {
    if (!startedDragging) return;
    // The card of the spot still selected shrinks back; leaving for the background has already
    // cleared the selection, and the highlight scales are set again by the next selection.
    if (TouchManager* touch = TouchManager::Instance())
        if (WorlCardSpotController* selected = touch->CardSelected.get())
            if (CardController* card = selected->linkedCard.get())
                Tweens().Scale(card->transform(), cardScale, kHoverScaleDuration);
    startedDragging = false;
}

engine::Ref<CardController> WorlCardSpotController::TakeCardBack(Vector3 parking) {
    // The reference is copied before the spot lets go of it, as it is the return value. The resets
    // below come before the null test, so a free spot also ends with its flags cleared and its
    // label hidden.
    engine::Ref<CardController> card = linkedCard;
    linkedCard = nullptr;
    _leaving = false;
    startedDragging = false;
    if (constraintText) constraintText->gameObject().SetActive(false);
    if (!card) return card;
    Tweens().Kill(card->gameObject());  // slide-in, hover, exit: none completes
    card->HideCard();
    // Position and scale are set after the tweens are killed, or a running slide or hover would
    // overwrite them.
    card->transform().SetPosition(parking);
    card->transform().SetLocalScale(Vector3::One());
    return card;
}

}  // namespace game
