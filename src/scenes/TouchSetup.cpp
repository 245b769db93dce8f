#include "scenes/TouchSetup.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/AnimationFunctions.h"
#include "game/cards/TouchManager.h"
#include "game/cards/TutorialController.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::RectTransformDef;
using engine::Vector2;

// The tutorial lies over the battle's interfaces (the dice bar among them) but under the screens
// (order 8), so a hand still looping when a battle ends never covers an end screen's controls.
constexpr int kTutorialCanvasOrder = 7;
// The sliding hand's drop state and the animation event that ends it.
constexpr const char* kDropState = "drop";
constexpr const char* kDropDoneEvent = "AnimDropHandDone";

constexpr Vector2 kHandSize{72, 72};
constexpr Vector2 kPointingHandSize{72, 72};
constexpr Vector2 kMaskSize{180, 180};
constexpr Color kHandColor{1.0f, 0.93f, 0.82f, 0.85f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kBlocker{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kHighlight{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kBannerColor{1.0f, 0.86f, 0.3f, 1.0f};
constexpr const char* kBannerText = "Destroy the enemy base!";
constexpr int kBannerFontSize = 40;

/// A hidden picture of the tutorial. Only the input blockers take the pointer.
GameObject& AddPicture(GameObject& canvas, const char* name, const RectTransformDef& rect, Color color,
                       const char* sprite, bool blocksPointer) {
    GameObject& object = Element(canvas, name, rect);
    AddImage(object, color, blocksPointer).sprite = sprite;
    object.SetActive(false);
    return object;
}

/// The sliding hand: it slides by tween and presses onto the card by its animation, whose last
/// event starts the next slide.
void AddSlidingHand(GameObject& canvas, game::TutorialController& tutorial,
                    const content::GameContent& content) {
    GameObject& hand = AddPicture(canvas, "handImageAnimDragDropParent", At({0.5f, 0.5f}, kHandSize),
                                  kHandColor, "tutorialHand", false);
    tutorial.handImageAnimDragDropParent = hand;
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

void AddBanner(GameObject& canvas, game::TutorialController& tutorial) {
    GameObject& banner = Element(canvas, "tutoBaseKill", At({0.5f, 0.5f}, {500, 80}));
    AddText(banner, kBannerText, kBannerFontSize, kBannerColor);
    banner.SetActive(false);
    tutorial.tutoBaseKill = banner;
}

/// The menu guidance's objects; the menu, the shop and the card chest place and show them.
void AddMenuGuidance(GameObject& canvas, game::TutorialController& tutorial) {
    tutorial.blackImage = AddPicture(canvas, "blackImage", Band(0.0f, 1.0f), kDim, "", false);
    tutorial.blockImageBottom = AddPicture(canvas, "blockImageBottom", Band(0.0f, 0.5f), kBlocker, "", true);
    tutorial.blockImageTop = AddPicture(canvas, "blockImageTop", Band(0.5f, 1.0f), kBlocker, "", true);
    tutorial.mask = AddPicture(canvas, "mask", At({0.5f, 0.5f}, kMaskSize), kHighlight, "tutorialMask", false);
    tutorial.handImagePointing = AddPicture(canvas, "handImagePointing", At({0.5f, 0.5f}, kPointingHandSize),
                                            kHandColor, "tutorialPointingHand", false);
}

}  // namespace

void AddTouch(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::GameContent& content = *assets.content;
    // The guiding hand is a fingertip; the highlight around a control is a ring.
    engine::SpriteShapes::Register("tutorialHand", {.kind = engine::ShapeKind::Circle});
    engine::SpriteShapes::Register("tutorialPointingHand", {.kind = engine::ShapeKind::Circle});
    engine::SpriteShapes::Register("tutorialMask", {.kind = engine::ShapeKind::Ring, .thickness = 10});
    scene.CreateObject("TouchManager").AddComponent<game::TouchManager>();

    auto& tutorial = scene.CreateObject("TutorialController").AddComponent<game::TutorialController>();
    GameObject& canvas = scene.CreateObject("TutorialCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kTutorialCanvasOrder;
    AddMenuGuidance(canvas, tutorial);
    AddBanner(canvas, tutorial);
    AddSlidingHand(canvas, tutorial, content);
    parts.tutorial = &tutorial;
}

}  // namespace scenes
