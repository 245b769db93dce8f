#pragma once
// CardController: a card lying in the battlefield, the base of the four card kinds. It holds the
// card's constraint (which decides, in battle, whether a die may be played on it), its two labels,
// its face-up flag and two inspector events. The deck creates one per owned card from the
// catalogue's template when the battle scene loads; the object lives until the scene ends and
// moves between the draw pile, a spot and the used pile.
//
// Playing a card: the touch manager spends the die, then the card's spot calls ActivateCard with
// it; every kind starts its effect inside that call, while the touch manager still names the spot
// as selected (the flying effects start there).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/cards/CardConstraint.h"
#include "game/flow/SceneContextManager.h"

namespace game {

class DiceController;

class CardController : public engine::Component {
public:
    bool evenOnly = false;
    bool oddOnly = false;
    /// Highest accepted value; 0 = no maximum.
    int maxValue = 0;
    /// Lowest accepted value; 0 = no minimum.
    int minValue = 0;
    /// The only accepted value; 0 = any.
    int onlyValue = 0;
    /// What the card does, shown on the card.
    std::string cardExplanation;
    /// The card-front picture (drawn, never read by the game).
    std::string cardFront;
    /// The card's two labels.
    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::Text> constraintText;
    /// The card's name, and its constraint as a badge (hidden on a card without one).
    engine::Ref<engine::Text> nameText;
    /// Raised by the touch manager when a die dropped or tapped onto the card is refused.
    engine::InspectorEvent OnDieRefused;
    engine::Ref<engine::Text> badgeText;
    std::string cardName;
    /// The card's face in the world (drawn, never read by the game).
    engine::Ref<engine::Renderer> frontImage;
    /// The card's own animation controller ("revealed" shows the face); fetched on its first frame.
    engine::Ref<engine::Animator> animator;
    /// The card shows its face.
    bool revealed = false;
    /// Raised by the touch manager when a die is dropped on the card and accepted.
    engine::InspectorEvent OnDieDropped;
    /// Raised when the card is played (by every kind but the spawn card).
    engine::InspectorEvent OnCardPlayed;

    /// First frame: fetches the animation controller, then Init.
    void OnStart() override;
    /// Fills the two labels: the explanation and the constraint text.
    void Init();

    /// Plays the card with a die that has just been spent; the base raises OnCardPlayed.
    virtual void ActivateCard(DiceController& die);
    /// Whether a die showing `value` may be played on this card.
    virtual bool IsDiceCompatible(int value) const;

    /// Face up / face down.
    void RevealCard();
    void HideCard();

    CardConstraint constraint() const { return {evenOnly, oddOnly, maxValue, minValue, onlyValue}; }

protected:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    /// The card's constraint text ("Even only", "Max 3", ..., " " when it accepts any value).
    std::string GetConstraint() const { return constraint().CardText(); }
    void SetRevealed(bool value);

    MainSceneManagerCache _mainSceneManager;
};

}  // namespace game
