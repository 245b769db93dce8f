/*
 * Polls one key every frame and, on its press, credits coins through CurrencyMethods.
 */
#include "game/economy/CurrenciesManager.h"

#include "engine/input/Input.h"
#include "game/economy/CurrencyMethods.h"

namespace game {

void CurrenciesManager::OnUpdate() {
    if (engine::Input::GetKeyDown("c")) CurrencyMethods::Add(CurrencyType::Coins, 100);
}

}  // namespace game
