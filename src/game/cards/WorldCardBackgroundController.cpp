/*
 * Drops the selected spot, so a die released over the background finds no card.
 */
#include "game/cards/WorldCardBackgroundController.h"

#include "game/cards/TouchManager.h"
#include "game/cards/WorlCardSpotController.h"

namespace game {

void WorldCardBackgroundController::OnOverStart() {
    if (TouchManager* touch = TouchManager::Instance()) touch->CardSelected = nullptr;
}

}  // namespace game
