/*
 * Forwards the animation event to the tutorial; without a tutorial instance it does nothing.
 */
#include "game/cards/AnimationFunctions.h"

#include "game/cards/TutorialController.h"

namespace game {

void AnimationFunctions::AnimDropHandDone() {
    if (auto* tutorial = TutorialController::Instance()) tutorial->AnimDone();
}

}  // namespace game
