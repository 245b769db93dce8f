#pragma once
// TutorialController: the guidance objects of a new player, one per battle scene. In the opening
// battle a hand slides again and again from the first die to a card until the player plays a die;
// in the first visits of the menu a pointing hand, a dark overlay, two input blockers and a
// highlight mask lead the player on. This component owns those objects and two operations: the
// looping die-to-card hand and placing an object on the interface. The steps of the menu guidance
// belong to the menu, the shop and the card chest, which show and hide the objects directly.
//
// The sliding hand loops: slide (1 s) -> "DropDone" false and dropHandAnimEvent -> the drop
// animation -> its animation event (AnimationFunctions::AnimDropHandDone) -> "DropDone" true and
// the next slide from the start point. The touch manager stops it after a played die by killing
// the hand's tweens without completing them and hiding it; a hidden hand plays no animation, so
// nothing restarts it until MoveHandDieToCard is called again.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class TutorialController : public SingletonMono<TutorialController> {
public:
    /// The hand starts this many screen pixels right of and below the die, and ends this many right
    /// of the card.
    static constexpr float kHandOffsetX = 100.0f;
    static constexpr float kHandOffsetBelowDie = 200.0f;
    /// Seconds of one slide from the die to the card.
    static constexpr float kSlideDuration = 1.0f;

    /// The pointing hand of the menu guidance.
    engine::Ref<engine::GameObject> handImagePointing;
    /// The sliding hand of the opening battle, an interface element placed in screen pixels.
    engine::Ref<engine::GameObject> handImageAnimDragDropParent;
    /// The sliding hand's picture, a child of the hand whose pivot is the fingertip.
    engine::Ref<engine::RectTransform> handPicture;
    /// Raised each time the sliding hand reaches the card (its listeners play the drop).
    engine::InspectorEvent dropHandAnimEvent;
    /// The sliding hand's animation controller (bool "DropDone").
    engine::Ref<engine::Animator> animator;
    /// The dark overlay, the two input blockers and the highlight of the menu guidance.
    engine::Ref<engine::GameObject> blackImage;
    engine::Ref<engine::GameObject> blockImageBottom;
    engine::Ref<engine::GameObject> blockImageTop;
    engine::Ref<engine::GameObject> mask;
    /// The opening battle's overlay, shown 1.5 s after its start and hidden at game over.
    engine::Ref<engine::GameObject> tutoBaseKill;
    /// A die has been played in this battle: the sliding hand has nothing left to teach, so a
    /// hand due to start after that (a player quicker than its delay) does not start.
    bool handDismissed = false;

    /// Starts one slide of the hand from the die's place on the screen to the card's. Without a
    /// die or a card (a deck without a spawn card) there is nowhere to point: the hand stays as it
    /// is and no slide starts.
    void MoveHandDieToCard(engine::GameObject* die, engine::GameObject* card);
    /// The drop has ended: the next slide, from the first bar die to the deck's first card.
    void AnimDone();
    /// Places an object of the menu guidance: its position, then its local scale, then shows it.
    void ObjectOnUIPosition(engine::GameObject& objectToPlace, engine::Vector3 position, engine::Vector3 scale);

    /// The start point of the last slide, in screen pixels.
    engine::Vector3 initialPos() const { return _initialPos; }

    /// Keeps the hand's fingertip on the slide's line from the die to the card.
    void OnLateUpdate() override;
    /// Where the picture's fingertip stands from the hand object, in screen pixels: the object
    /// stands kHandOffsetX right of and kHandOffsetBelowDie below the die when a slide starts, and
    /// kHandOffsetX right of the card when it ends, so the fingertip hangs back by that much as
    /// far along the slide as the object has come.
    engine::Vector2 FingertipOffset() const;

private:
    /// The slide has reached the card.
    void OnSlideDone();

    engine::Vector3 _initialPos;
    engine::Vector3 _endPos;
};

}  // namespace game
