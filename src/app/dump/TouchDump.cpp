// Dump sections of the touch side. The touch manager: the selected die (its index in the dice bar),
// the selected card spot (its index in the deck's spot order) and whether a drag has begun; a
// selection the bar or the deck does not list shows as its object's name. The tutorial: whether
// the opening battle's sliding hand and banner are shown, and where the hand is on the screen.
#include <cmath>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TouchManager.h"
#include "game/cards/TutorialController.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"

namespace app {

namespace {

template <class T>
Json IndexIn(const std::vector<engine::Ref<T>>* list, const T* item) {
    if (!item) return nullptr;
    if (list)
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == item) return i;
    return item->gameObject().name;
}

/// A screen coordinate to a hundredth of a pixel (tween steps leave float dust).
double Pixel(float value) {
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

Json Shown(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    return {{"active", object->activeSelf()}};
}

/// A guidance object the menu tutorial places: shown or not, where, how large and how turned.
Json Placed(const engine::Ref<engine::GameObject>& object) {
    Json placed = Shown(object);
    if (!object) return placed;
    const engine::Transform& transform = object->transform();
    const engine::Vector3 p = transform.position();
    placed["position"] = Json::array({Pixel(p.x), Pixel(p.y)});
    placed["scale"] = Pixel(transform.localScale().x);
    placed["rotation"] = Pixel(transform.localEulerAngles().z);
    return placed;
}

}  // namespace

void AddTouchSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* touch = game::TouchManager::TryInstance();
        if (!touch) return;
        auto* bar = game::RessourceManager::TryInstance();
        auto* deck = game::DeckManager::TryInstance();
        dump["TouchManager"] = {
            {"dieDragged", IndexIn(bar ? &bar->dices : nullptr, touch->dieDragged.get())},
            {"CardSelected", IndexIn(deck ? &deck->worldCardPosition : nullptr, touch->CardSelected.get())},
            {"isDragging", touch->isDragging}};
    });
    sections.push_back([](Json& dump) {
        auto* tutorial = game::TutorialController::TryInstance();
        if (!tutorial) return;
        Json hand = Shown(tutorial->handImageAnimDragDropParent);
        if (const engine::GameObject* object = tutorial->handImageAnimDragDropParent.get()) {
            const engine::Vector3 p = object->transform().position();
            hand["position"] = Json::array({Pixel(p.x), Pixel(p.y)});
        }
        dump["TutorialController"] = {{"handImageAnimDragDropParent", hand},
                                      {"tutoBaseKill", Shown(tutorial->tutoBaseKill)},
                                      {"handImagePointing", Placed(tutorial->handImagePointing)},
                                      {"mask", Placed(tutorial->mask)},
                                      {"blackImage", Shown(tutorial->blackImage)},
                                      {"blockImageBottom", Shown(tutorial->blockImageBottom)},
                                      {"blockImageTop", Shown(tutorial->blockImageTop)}};
    });
}

}  // namespace app
