/*
 * Slides the hand by a tween between two screen points and, while it moves, shifts its picture so
 * that the fingertip stays on the line from die to card. MoveHandDieToCard sets both end points
 * and starts the tween; its completion calls OnSlideDone, which announces the drop, and AnimDone
 * looks up die and card afresh and starts over. FingertipOffset reads the same two end points, so
 * they must be set before the picture is placed.
 */
#include "game/cards/TutorialController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardController.h"
#include "game/cards/DeckManager.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"
#include "game/dice/WorldDieController.h"

namespace game {

using engine::Vector3;

void TutorialController::MoveHandDieToCard(engine::GameObject* die, engine::GameObject* card) {
    engine::GameObject* hand = handImageAnimDragDropParent.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!hand || !camera || !die || !card) return;

    // The offsets are canvas pixels, as the picture's fingertip offset is: on a scaled canvas they
    // are as many times larger on the screen.
    const engine::Canvas* canvas = hand->GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Vector3 dieOnScreen = camera->WorldToScreenPoint(die->transform().position());
    // With a canvas scale of 2 and the die at (300, 900) on the screen, the hand starts at (500,
    // 500).
    _initialPos = {dieOnScreen.x + kHandOffsetX * scale, dieOnScreen.y - kHandOffsetBelowDie * scale, 0.0f};
    const Vector3 cardOnScreen = camera->WorldToScreenPoint(card->transform().position());
    _endPos = {cardOnScreen.x + kHandOffsetX * scale, cardOnScreen.y, 0.0f};

    hand->transform().SetPosition(_initialPos);
    hand->SetActive(true);
    // Places the picture at once for the start point. The hand must already be active, because
    // OnLateUpdate skips a hidden one.
    OnLateUpdate();
    engine::Engine::Current()
        .tweens()
        .Move(hand->transform(), _endPos, kSlideDuration)
        .OnComplete([self = engine::Ref<TutorialController>(this)] {
            if (self) self->OnSlideDone();
        });
}

engine::Vector2 TutorialController::FingertipOffset() const {
    const engine::GameObject* hand = handImageAnimDragDropParent.get();
    const Vector3 slide = _endPos - _initialPos;
    float along = 0;  // how far along the slide the hand has come, 0 to 1
    // Projects the way covered onto the slide. Halfway, the offset is (-100, 100). A slide of zero
    // length would divide by zero, so it keeps the starting offset.
    if (hand && slide.SqrMagnitude() > 0) {
        const Vector3 done = hand->transform().position() - _initialPos;
        along = std::clamp(Vector3::Dot(done, slide) / slide.SqrMagnitude(), 0.0f, 1.0f);
    }
    return {-kHandOffsetX, kHandOffsetBelowDie * (1.0f - along)};
}

void TutorialController::OnLateUpdate() {
    if (handPicture && handImageAnimDragDropParent && handImageAnimDragDropParent->activeSelf())
        handPicture->SetAnchoredPosition(FingertipOffset());
}

void TutorialController::OnSlideDone() {
    if (animator) animator->SetBool("DropDone", false);
    dropHandAnimEvent.Invoke();
}

void TutorialController::AnimDone() {
    if (animator) animator->SetBool("DropDone", true);
    engine::GameObject* die = nullptr;
    // Each link may be absent; a null die or card makes MoveHandDieToCard return without a slide,
    // which ends the loop.
    if (auto* bar = RessourceManager::TryInstance(); bar && !bar->dices.empty() && bar->dices[0] && bar->dices[0]->worldDie)
        die = &bar->dices[0]->worldDie->gameObject();
    engine::GameObject* card = nullptr;
    if (auto* deck = DeckManager::TryInstance(); deck && !deck->playerDeck.empty() && deck->playerDeck[0])
        card = &deck->playerDeck[0]->gameObject();
    MoveHandDieToCard(die, card);
}

void TutorialController::ObjectOnUIPosition(engine::GameObject& objectToPlace, Vector3 position, Vector3 scale) {
    objectToPlace.transform().SetPosition(position);
    objectToPlace.transform().SetLocalScale(scale);
    objectToPlace.SetActive(true);
}

}  // namespace game
