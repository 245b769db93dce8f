#include "scenes/DiceSetup.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/TouchManager.h"
#include "game/dice/DiceBarElement.h"
#include "game/dice/DiceController.h"
#include "game/economy/UpgradesManager.h"
#include "game/dice/DiceStatus.h"
#include "game/dice/WorldDieController.h"
#include "game/dice/WorldDieShake.h"
#include "game/dice/RessourceManager.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::RectTransformDef;
using engine::Vector2;

// One die per shop slot.
constexpr int kBarDice = static_cast<int>(game::UpgradesManager::valueDice.size());
// The animation event of the world die's roll that turns the rolled face up.
constexpr const char* kDisplayValueEvent = "DisplayValue";
// World dice lie over the cards and the units; their value over their body.
constexpr int kWorldDieOrder = 50;
constexpr float kDieEdgeShare = 1.15f;
constexpr float kDieValueShare = 0.55f;
// The selection ring, in shares of the die's size: just outside the widest outline.
constexpr float kSelectedRingShare = 1.2f;
constexpr float kSelectedRingThickness = 0.07f;
// The sprites of the dice canvas (screens.json's diceBar canvas).
constexpr const char* kBarDieSprite = "barDie";
constexpr const char* kPadlockShackleSprite = "padlockShackle";
constexpr const char* kPadlockBodySprite = "padlockBody";

/// One outline per face count, so that each die is known at a glance: a triangle, a square, a
/// diamond, a pentagon, a hexagon and an octagon.
engine::ShapeDef DieShape(int faceCount) {
    using engine::ShapeKind;
    switch (faceCount) {
        case 4: return {.kind = ShapeKind::Polygon, .size = {1.15f, 1.15f}, .sides = 3};
        case 6: return {.kind = ShapeKind::RoundedRectangle, .size = {0.85f, 0.85f}, .cornerRadius = 0.15f};
        case 8: return {.kind = ShapeKind::Polygon, .size = {0.85f, 1.1f}, .sides = 4};
        case 10: return {.kind = ShapeKind::Polygon, .sides = 5};
        case 12: return {.kind = ShapeKind::Polygon, .sides = 6};
        default: return {.kind = ShapeKind::Polygon, .sides = 8};
    }
}

engine::Text& AddLabel(GameObject& parent, const char* name, int fontSize) {
    GameObject& label = Element(parent, name, Fill());
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    label.SetActive(false);
    return text;
}

/// A world die with its six models (all hidden until the die's Init picks one) and its selection
/// effect, hidden until its bar die first takes part in a battle.
game::WorldDieController& AddWorldDie(engine::Scene& scene, GameObject& parent, int index,
                                      const content::WorldDieLook& look, const content::WorldColors& colors) {
    GameObject& object = scene.CreateObject("WorldDie" + std::to_string(index), &parent.transform());
    auto& worldDie = object.AddComponent<game::WorldDieController>();
    worldDie.grayedLevel = look.grayedLevel;
    worldDie.blendColorDuration = look.blendColorDuration;
    // The drawing lies on a body of its own, which a refused die shakes on its way home.
    GameObject& body = Child(object, "Body");
    auto& shake = object.AddComponent<game::WorldDieShake>();
    shake.body = body;
    worldDie.OnRefused.Bind([bound = Ref<game::WorldDieShake>(shake)] {
        if (bound) bound->Refused();
    });

    auto addModel = [&](int faceCount, Ref<GameObject>& model, Ref<engine::Renderer>& renderer) {
        GameObject& child = Child(body, "Die" + std::to_string(faceCount));
        child.transform().SetLocalScale({look.size, look.size, look.size});
        AddOutlinedShape(child, DieShape(faceCount), kDieEdgeShare, colors.dieEdge, kWorldDieOrder, "Edge");
        renderer = child.AddComponent<engine::Renderer>(look.models.at(faceCount));
        model = child;
        child.SetActive(false);
    };
    addModel(4, worldDie.die4, worldDie.rend4);
    addModel(6, worldDie.die6, worldDie.rend6);
    addModel(8, worldDie.die8, worldDie.rend8);
    addModel(10, worldDie.die10, worldDie.rend10);
    addModel(12, worldDie.die12, worldDie.rend12);
    addModel(20, worldDie.die20, worldDie.rend20);

    GameObject& valueObject = scene.CreateObject("ValueText", &body.transform());
    valueObject.transform().SetLocalPosition({0.0f, 0.0f, -0.2f});
    auto& value = valueObject.AddComponent<engine::WorldText>();
    value.size = look.size * kDieValueShare;
    value.color = colors.dieValue;
    value.sortingOrder = kWorldDieOrder + 2;
    worldDie.valueText = value;

    GameObject& fxObject = scene.CreateObject("SelectedFx", &body.transform());
    auto& fx = fxObject.AddComponent<engine::ParticleEffect>();
    fx.color = look.selectedFxColor;
    fx.burst = look.selectedFxBurst;
    fx.duration = 0.0f;  // plays for as long as the die stays selected
    // A glowing ring around the die shows the selection steadily, beside the sparks.
    auto& ring = fxObject.AddComponent<engine::ShapeRenderer>(engine::ShapeDef{
        .kind = engine::ShapeKind::Ring,
        .size = {look.size * kSelectedRingShare, look.size * kSelectedRingShare},
        .thickness = look.size * kSelectedRingThickness});
    ring.color = look.selectedFxColor;
    ring.sortingOrder = kWorldDieOrder - 1;
    worldDie.selectedFx = fx;
    fxObject.SetActive(false);

    auto& animator = object.AddComponent<engine::Animator>(look.animator);
    worldDie.animator = animator;
    animator.SetEventHandler([die = Ref<game::WorldDieController>(worldDie)](const std::string& event) {
        if (event == kDisplayValueEvent && die) die->DisplayValue();
    });

    object.SetActive(false);
    return worldDie;
}

/// A padlock drawn over a locked die's lock label: a shackle ring over a rounded body, sized from
/// the die.
void AddPadlock(GameObject& label, engine::Vector2 dieSize, engine::Color color) {
    const Vector2 body{dieSize.x * 0.5f, dieSize.y * 0.36f};
    const Vector2 shackle{dieSize.x * 0.36f, dieSize.y * 0.44f};
    AddImage(Element(label, "Shackle", At({0.5f, 0.5f}, shackle, {0.0f, body.y * 0.45f})), color, false).sprite =
        kPadlockShackleSprite;
    AddImage(Element(label, "Body", At({0.5f, 0.5f}, body, {0.0f, -body.y * 0.3f})), color, false).sprite =
        kPadlockBodySprite;
}

/// A bar die: its background takes the pointer; the recharge (a fill rising inside the die's
/// outline, with the seconds left), the value and the lock label lie over it. Press and drag start
/// go to the touch manager.
game::DiceController& AddBarDie(GameObject& bar, int index, const content::DiceBarLayout& layout,
                                game::WorldDieController& worldDie, const Ref<game::TouchManager>& touch) {
    // Pivoted on its centre: the world die rests on the bar die's place, so it sits in the middle.
    const Vector2 place{static_cast<float>(index) * (layout.dieSize.x + layout.spacing) + layout.dieSize.x / 2.0f, 0.0f};
    GameObject& object = Element(bar, "Die" + std::to_string(index), At({0.0f, 0.5f}, layout.dieSize, place));
    auto& back = object.AddComponent<engine::Image>();
    back.color = layout.color;
    back.sprite = kBarDieSprite;
    auto& status = object.AddComponent<game::DiceStatus>();
    auto& die = object.AddComponent<game::DiceController>();
    die.diceStatus = status;
    die.worldDie = worldDie;

    GameObject& coolDown = Element(object, "CoolDown", Fill());
    die.coolDownParent = coolDown;
    GameObject& dialObject = Element(coolDown, "CooldownImage", Fill());
    auto& dial = dialObject.AddComponent<engine::Image>();
    dial.type = engine::ImageType::Filled;
    dial.fillMethod = engine::FillMethod::Vertical;  // clipped to the die's own outline
    dial.sprite = kBarDieSprite;
    dial.color = layout.cooldownColor;
    dial.raycastTarget = false;
    dial.SetFillAmount(0.0f);
    die.cooldownImage = dial;
    die.cooldownSecondsText = Label(coolDown, "Seconds", Fill(), "", layout.fontSize / 2, engine::Color{});

    die.valueText = AddLabel(object, "Value", layout.fontSize);
    die.valueText->color = layout.valueColor;
    die.constraintText = AddLabel(object, "Constraint", layout.fontSize / 2);
    // The padlock stands for the label's word, which is kept (the die's state) but not drawn.
    die.constraintText->color.a = 0.0f;
    AddPadlock(die.constraintText->gameObject(), layout.dieSize, layout.lockColor);

    auto& element = object.AddComponent<game::DiceBarElement>();
    Ref<game::DiceController> self(die);
    element.OnPress.Bind([self, touch] {
        if (touch && self) touch->OnPointerDownDie(*self);
    });
    element.OnDragStart.Bind([self, touch] {
        if (touch && self) touch->StartDraggingDice(*self);
    });

    object.SetActive(false);
    return die;
}

GameObject& AddBar(engine::Scene& scene, const content::DiceBarLayout& layout) {
    GameObject& canvasObject = AddCanvas(scene, layout.canvas);
    RectTransformDef rect = layout.bar;
    rect.sizeDelta = {static_cast<float>(kBarDice) * layout.dieSize.x + static_cast<float>(kBarDice - 1) * layout.spacing,
                      layout.dieSize.y};
    return Element(canvasObject, "DiceBar", rect);
}

}  // namespace

void AddDice(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::DiceContent& dice = *assets.content->dice;
    const content::DiceBarLayout& barLayout = assets.content->screens->diceBar;
    auto& manager = scene.CreateObject("RessourceManager").AddComponent<game::RessourceManager>();
    manager.diceCooldown = dice.diceCooldown;

    GameObject& bar = AddBar(scene, barLayout);
    GameObject& worldDice = scene.CreateObject("WorldDice");
    for (int i = 0; i < kBarDice; ++i) {
        auto& worldDie = AddWorldDie(scene, worldDice, i, dice.worldDie, assets.content->palette->world);
        manager.dices.emplace_back(AddBarDie(bar, i, barLayout, worldDie, Ref<game::TouchManager>(parts.touch)));
    }
    parts.dice = &manager;
}

}  // namespace scenes
