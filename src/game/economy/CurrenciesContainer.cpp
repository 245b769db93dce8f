#include "game/economy/CurrenciesContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/CurrencyDisplay.h"

namespace game {

void CurrenciesContainer::OnStart() {
    if (!displayTemplate) {
        engine::Log::Error("CurrenciesContainer: no counter template to create");
        return;
    }
    for (CurrencyType currency : currencies) {
        engine::GameObject& counter = engine::Instantiate(*displayTemplate, &transform());
        // A second counter in one scene is refused (and destroyed) by its creation hook.
        if (auto* display = counter.GetComponent<CurrencyDisplay>(); display && !counter.markedForDestroy())
            display->Init(currency);
    }
}

}  // namespace game
