#include "scenes/TouchSetup.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/AnimationFunctions.h"
#include "game/cards/TouchManager.h"
#include "game/cards/TutorialController.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// The sliding hand's drop state and the animation event that ends it.
constexpr const char* kDropState = "drop";
constexpr const char* kDropDoneEvent = "AnimDropHandDone";

// The tutorial's objects, which the tutorial places and shows.
constexpr Control kBlackImage{"blackImage", {}};
constexpr Control kBlockImageBottom{"blockImageBottom", {}};
constexpr Control kBlockImageTop{"blockImageTop", {}};
constexpr Control kMask{"mask", {}};
constexpr Control kPointingHand{"handImagePointing", {}};
constexpr Control kBaseKillBanner{"tutoBaseKill", {}};
constexpr Control kSlidingHand{"handImageAnimDragDropParent", {}};
// The opening battle's on the tutorial's canvas, under the screens; the menu guidance's on a canvas
// over them, so that the veil dims the menu and the blockers stop its controls.
// The sliding hand's picture, whose pivot is the fingertip.
constexpr Control kSlidingHandPicture{"HandPicture", {}};
constexpr Control kBattleTutorialObjects[] = {kBaseKillBanner, kSlidingHand};
constexpr Control kMenuTutorialObjects[] = {kBlackImage, kBlockImageBottom, kBlockImageTop, kMask, kPointingHand};

/// The sliding hand slides by tween and presses onto the card by its animation, whose last event
/// starts the next slide.
void AnimateSlidingHand(GameObject& hand, game::TutorialController& tutorial, const content::GameContent& content) {
    if (!content.tutorialHand) return;  // content without the hand's controller: it slides, it does not press
    auto& animator = hand.AddComponent<engine::Animator>(content.tutorialHand);
    auto& receiver = hand.AddComponent<game::AnimationFunctions>();
    animator.SetEventHandler([receiver = Ref<game::AnimationFunctions>(receiver)](const std::string& event) {
        if (event == kDropDoneEvent && receiver) receiver->AnimDropHandDone();
    });
    tutorial.animator = animator;
    tutorial.dropHandAnimEvent.Bind([animator = Ref<engine::Animator>(animator)] {
        if (animator) animator->Play(kDropState);
    });
}

}  // namespace

void AddTouch(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::GameContent& content = *assets.content;
    const content::CanvasDef& layout = content.screens->tutorial;
    parts.touch = &scene.CreateObject("TouchManager").AddComponent<game::TouchManager>();

    auto& tutorial = scene.CreateObject("TutorialController").AddComponent<game::TutorialController>();
    GameObject& canvas = AddCanvas(scene, layout);
    const Elements objects = BuildElements(canvas, layout.elements);
    const content::CanvasDef& menuLayout = content.screens->menuTutorial;
    const Elements menuObjects = BuildElements(AddCanvas(scene, menuLayout), menuLayout.elements);
    // The menu guidance's objects: the menu, the shop and the card chest place and show them.
    tutorial.blackImage = menuObjects.Object(kBlackImage);
    tutorial.blockImageBottom = menuObjects.Object(kBlockImageBottom);
    tutorial.blockImageTop = menuObjects.Object(kBlockImageTop);
    tutorial.mask = menuObjects.Object(kMask);
    tutorial.handImagePointing = menuObjects.Object(kPointingHand);
    // The opening battle's.
    tutorial.tutoBaseKill = objects.Object(kBaseKillBanner);
    tutorial.handImageAnimDragDropParent = objects.Object(kSlidingHand);
    // The tutorial keeps the picture's fingertip on the die and the card (TutorialController.h).
    tutorial.handPicture = objects.Get<engine::RectTransform>(kSlidingHandPicture);
    AnimateSlidingHand(objects.Object(kSlidingHand), tutorial, content);
    parts.tutorial = &tutorial;
}

void CheckTutorial(const content::ScreensContent& screens) {
    for (const Control& control : kBattleTutorialObjects) RequireControl(screens.file, screens.tutorial, control);
    for (const Control& control : kMenuTutorialObjects) RequireControl(screens.file, screens.menuTutorial, control);
    RequireControl(screens.file, RequireControl(screens.file, screens.tutorial, kSlidingHand), kSlidingHandPicture);
}

}  // namespace scenes
