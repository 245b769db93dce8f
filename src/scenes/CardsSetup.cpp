#include "scenes/CardsSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/cards/PointerOverEvents.h"
#include "game/cards/TouchManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/cards/WorldCardBackgroundController.h"
#include "game/flow/GameManager.h"
#include "game/util/WorldLabel.h"
#include "game/cards/DeckManager.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// An empty spot shows as a faint slot: a light rim around a slightly darker inside, under the
// cards and over the ground, a little smaller than the spot's collider (which holds a grown card).
constexpr int kSlotOrder = 0;
constexpr float kSlotShare = 0.9f;
constexpr float kSlotRim = 0.35f;
constexpr float kSlotCorner = 0.8f;

void AddEmptySlot(GameObject& spot, engine::Vector2 spotSize, const content::WorldColors& colors) {
    const engine::Vector2 size = spotSize * kSlotShare;
    GameObject& rim = Child(spot, "EmptySlot");
    rim.transform().SetLocalPosition({0.0f, 0.0f, 0.2f});  // behind the card that rests on the spot
    AddShape(rim, engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle, .size = size, .cornerRadius = kSlotCorner},
             kSlotOrder)
        .color = colors.emptySlotRim;
    AddShape(Child(rim, "Inside"),
             engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle,
                              .size = {size.x - 2.0f * kSlotRim, size.y - 2.0f * kSlotRim},
                              .cornerRadius = kSlotCorner - kSlotRim},
             kSlotOrder + 1)
        .color = colors.emptySlotInside;
}

/// A flat collider facing the camera, `size` wide and high.
void AddFlatCollider(GameObject& object, engine::Vector2 size) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.size = {size.x, size.y, 0.0f};
}

game::WorlCardSpotController& AddSpot(engine::Scene& scene, int index, const content::CardSpotLayout& spot,
                                      const content::CardsLayout& layout, const content::WorldColors& colors) {
    GameObject& object = scene.CreateObject("CardSpot" + std::to_string(index));
    object.transform().SetPosition(spot.position);
    object.layer = game::TouchManager::kCardSpotLayer;
    AddFlatCollider(object, layout.spotSize);
    AddEmptySlot(object, layout.spotSize, colors);

    auto& controller = object.AddComponent<game::WorlCardSpotController>();
    controller.left = spot.left;
    controller.randomRotationRange = spot.randomRotationRange;
    // The card rests just in front of its spot.
    GameObject& cardPos = scene.CreateObject("cardPos", &object.transform());
    cardPos.transform().SetLocalPosition({0.0f, 0.0f, -0.1f});
    controller.cardPos = cardPos;
    controller.spawnPos = scene.CreateObject("spawnPos", &object.transform());

    // The spot's label follows its card's constraint, which the card's own badge already draws in
    // large letters: the label is kept (the spot's state) but not drawn, so the constraint shows once.
    GameObject& label = scene.CreateObject("ConstraintText", &object.transform());
    label.transform().SetLocalPosition({layout.labelOffset.x, layout.labelOffset.y, -0.1f});
    controller.constraintText = label.AddComponent<engine::Text>();
    controller.constraintText->color = colors.spotLabel;
    label.SetActive(false);  // until a card with a constraint lies here

    auto& pointer = object.AddComponent<game::PointerOverEvents>();
    Ref<game::WorlCardSpotController> bound(controller);
    pointer.OnEnter.Bind([bound] {
        if (bound) bound->OnStartOver();
    });
    pointer.OnExit.Bind([bound] {
        if (bound) bound->OnEndOver();
    });
    return controller;
}

void AddBackground(engine::Scene& scene, const content::CardsLayout& layout) {
    // On the default layer: a tap on it is no tap on a card.
    GameObject& object = scene.CreateObject("CardsBackground");
    object.transform().SetPosition(layout.backgroundPosition);
    AddFlatCollider(object, layout.backgroundSize);
    auto& background = object.AddComponent<game::WorldCardBackgroundController>();
    Ref<game::WorldCardBackgroundController> bound(background);
    object.AddComponent<game::PointerOverEvents>().OnEnter.Bind([bound] {
        if (bound) bound->OnOverStart();
    });
}

}  // namespace

void AddCards(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::CardsLayout& layout = *assets.content->cardLayout;

    // The game-wide manager holds the catalogue; the deck reads it from there when it loads.
    if (parts.gameManager) parts.gameManager->_cardData = assets.cards;

    // Turned as the battlefield's world object is, so that a card's local x-z plane (where it
    // lies) is the world's x-y plane and its turn about local y tilts it on the screen.
    GameObject& spawnPoint = scene.CreateObject("cardSpawnPoint");
    spawnPoint.transform().SetPosition(layout.cardSpawnPoint);
    TurnLikeBattlefield(spawnPoint.transform());

    AddBackground(scene, layout);
    auto& deck = scene.CreateObject("DeckManager").AddComponent<game::DeckManager>();
    deck.cardSpawnPoint = spawnPoint;
    for (size_t i = 0; i < layout.spots.size(); ++i)
        deck.worldCardPosition.emplace_back(
            AddSpot(scene, static_cast<int>(i), layout.spots[i], layout, assets.content->palette->world));
    parts.deck = &deck;
}

}  // namespace scenes
