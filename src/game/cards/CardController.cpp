/*
 * Fills a card's labels from its fields on the first frame, tests dice against its constraint, and
 * turns its face by passing one flag to the animator.
 */
#include "game/cards/CardController.h"

#include "engine/core/GameObject.h"

namespace game {

void CardController::OnStart() {
    animator = gameObject().GetComponent<engine::Animator>();
    Init();
}

// An unbound label is skipped, so a card may go without some of them.
void CardController::Init() {
    if (explanationText) explanationText->text = cardExplanation;
    if (constraintText) constraintText->text = GetConstraint();
    if (nameText) nameText->text = cardName;
    if (badgeText) {
        badgeText->text = constraint().BadgeText();
        // With maxValue 3 the badge reads "MAX 3" and shows; with no constraint its text is empty
        // and the object is switched off.
        badgeText->gameObject().SetActive(!badgeText->text.empty());
    }
}

void CardController::ActivateCard(DiceController& /*die*/) { OnCardPlayed.Invoke(); }

bool CardController::IsDiceCompatible(int value) const { return constraint().Accepts(value); }

void CardController::RevealCard() { SetRevealed(true); }

void CardController::HideCard() { SetRevealed(false); }

void CardController::SetRevealed(bool value) {
    revealed = value;
    // A card may be turned before its first frame has fetched the controller.
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (animator) animator->SetBool("revealed", value);
}

}  // namespace game
