// Dump section of the touch manager: the selected die (its index in the dice bar), the selected
// card spot (its index in the deck's spot order) and whether a drag has begun. A selection the bar
// or the deck does not list (a scene built without them) shows as its object's name.
#include <vector>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TouchManager.h"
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
}

}  // namespace app
