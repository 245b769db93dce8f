#pragma once
// WorlCardSpotController: a place in the battlefield where one card lies face up. The deck hands
// it a card (SetCard, ShowCard): the card slides in from its side of the screen, turns face up and
// the spot labels its constraint. When a die is accepted on it (ActivateCard) the spot plays the
// card, slides it back out, hands it to the deck's used pile and asks the deck for the next card.
// While a die is dragged over it, the spot enlarges its card when the card would accept the die.
//
// A spot is occupied from SetCard until its card has reached the used pile, so a leaving card can
// still be selected and played for the 0.5 s of its exit; such a play takes effect but starts no
// second exit, so the card reaches the used pile once and the spot asks for one card.
//
// Tweens that move a card are linked to the card's object: killing them (TakeCardBack) stops the
// whole slide, completion included.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/cards/CardController.h"

namespace game {

class DiceController;

class WorlCardSpotController : public engine::Component {
public:
    // Card scales, uniform: lying on a spot, accepting the selected die, accepting it under the
    // pointer during a drag.
    static constexpr float kCardScaleOnSpot = 1.3f;
    static constexpr float kCardScaleAccepting = 1.4f;
    static constexpr float kCardScaleUnderPointer = 1.6f;
    /// How far to the side (world x) a card enters from and leaves to.
    static constexpr float kOffscreenShift = 30.0f;
    static constexpr float kSlideInDuration = 0.2f;
    /// The pause between a play and the card's exit, then the exit itself.
    static constexpr float kLeaveDelay = 0.2f;
    static constexpr float kSlideOutDuration = 0.3f;
    static constexpr float kHoverScaleDuration = 0.1f;

    /// The card enters and leaves on the left (else on the right).
    bool left = true;
    /// The card on the spot; none when the spot is free.
    engine::Ref<CardController> linkedCard;
    /// Degrees: a placed card is turned about its y axis by up to this much either way.
    float randomRotationRange = 1.0f;
    /// The spot's constraint label.
    engine::Ref<engine::Text> constraintText;
    /// Where the card rests on the spot.
    engine::Ref<engine::GameObject> cardPos;
    /// Authored with the spot; not read.
    engine::Ref<engine::GameObject> spawnPos;

    bool isOccupied() const { return linkedCard.alive(); }

    /// Takes the card and puts it off the screen on this spot's side, slightly tilted.
    void SetCard(CardController& card);
    /// Slides the card in at scale 1.3; once there it turns face up and the label is filled.
    void ShowCard();
    /// Shows the constraint label, or hides it for a card without constraint.
    void InitCard();
    /// After a short pause slides the card out; there it turns face down, goes to the used pile,
    /// and the deck deals the next card.
    void HideCard();
    /// Plays the card with a die the touch manager has just spent, then sends the card away.
    void ActivateCard(DiceController& die);
    /// The pointer entered / left the spot.
    void OnStartOver();
    void OnEndOver();

    /// Battle stop: stops whatever moves the card, turns it face down, parks it at the world point
    /// `parking` and frees the spot at once. Returns the card (none when the spot was free).
    engine::Ref<CardController> TakeCardBack(engine::Vector3 parking);

private:
    engine::Vector3 RestPosition() const;
    /// The rest position shifted off the screen on this spot's side.
    engine::Vector3 OffscreenPosition() const;
    /// The card has reached its exit point.
    void OnCardLeft(engine::Ref<CardController> card);

    engine::Vector3 cardScale = engine::Vector3::One();
    bool startedDragging = false;
    /// The card's exit has begun (a second play must not start another).
    bool _leaving = false;
};

}  // namespace game
