/*
 * Finds the tutorial's objects and the play button anew on each call and keeps no state of its
 * own, so calls stay valid across scene changes. A step first asks AtVisit, which reads the saved
 * progress, then combines Show, PointAt and SetPlayInteractable. What a step switches on stays on
 * until a later call switches it off.
 */
#include "game/menu/MenuTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/cards/TutorialController.h"
#include "game/flow/SaveUtils.h"
#include "game/flow/UIManager.h"

namespace game {

namespace {

engine::GameObject* Find(MenuTutorial::Object object) {
    TutorialController* tutorial = TutorialController::TryInstance();
    if (!tutorial) return nullptr;
    switch (object) {
        case MenuTutorial::Object::HandImagePointing: return tutorial->handImagePointing.get();
        case MenuTutorial::Object::BlackImage: return tutorial->blackImage.get();
        case MenuTutorial::Object::BlockImageBottom: return tutorial->blockImageBottom.get();
        case MenuTutorial::Object::BlockImageTop: return tutorial->blockImageTop.get();
        case MenuTutorial::Object::Mask: return tutorial->mask.get();
    }
    return nullptr;
}

}  // namespace

// Step 4 saves 1 as the visit count, after which AtVisit(0) is false and AtVisit(1) takes over.
bool MenuTutorial::AtVisit(int nbTimesInMenu) {
    return SaveUtils::GetFirstTimePlaying() == 1 && SaveUtils::GetNbTimesInMenu() == nbTimesInMenu;
}

void MenuTutorial::PointAt(engine::Vector3 target, const Pointer& pointer) {
    TutorialController* tutorial = TutorialController::TryInstance();
    if (!tutorial) return;
    // The target's own depth is dropped, so hand and ring do not inherit it.
    const engine::Vector3 at{target.x, target.y, 0.0f};
    // The offsets are canvas pixels of the reference layout; on a larger screen the canvas, and the
    // hand and ring with it, are scaled up, so the offsets grow alike.
    const auto scaled = [](const engine::GameObject& object, engine::Vector3 offset) {
        const auto* canvas = object.GetComponentInParent<engine::Canvas>();
        // At a scale factor of 2 the hand offset (400, 150) becomes (800, 300); without a parent
        // canvas it stays as given.
        return offset * (canvas ? canvas->scaleFactor() : 1.0f);
    };
    if (engine::GameObject* hand = tutorial->handImagePointing.get()) {
        // An absolute angle, so step 2's 0 degrees replaces step 1's 60 instead of adding to it.
        hand->transform().SetLocalEulerAngles({0.0f, 0.0f, pointer.handDegrees});
        tutorial->ObjectOnUIPosition(*hand, at + scaled(*hand, pointer.handOffset), {1.0f, 1.0f, 1.0f});
    }
    if (engine::GameObject* mask = tutorial->mask.get())
        tutorial->ObjectOnUIPosition(*mask, at + scaled(*mask, pointer.maskOffset),
                                     {pointer.maskScale, pointer.maskScale, pointer.maskScale});
}

// With no object the pointer is still placed, around the origin.
engine::Vector3 MenuTutorial::WorldPosition(const engine::GameObject* object) {
    return object ? object->transform().position() : engine::Vector3{};
}

void MenuTutorial::Show(Object object, bool shown) {
    if (engine::GameObject* found = Find(object)) found->SetActive(shown);
}

void MenuTutorial::SetPlayInteractable(bool interactable) {
    if (UIManager* ui = UIManager::TryInstance())
        if (engine::Button* play = ui->playButton.get()) play->interactable = interactable;
}

}  // namespace game
