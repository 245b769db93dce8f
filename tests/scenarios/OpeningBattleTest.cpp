// The opening battle of the real game, headless: 1.5 s after it starts the tutorial hand slides
// from the first die to the spawn card, and the first played die stops it. It runs once the game's
// battle scene holds the tutorial, and says so when it does not.
#include <gtest/gtest.h>

#include "game/cards/TutorialController.h"
#include "support/Session.h"

namespace {

TEST(OpeningBattle, TheTutorialHandShowsAfterOneAndAHalfSecondsAndStopsAtTheFirstPlay) {
    {
        auto probe = testing_support::MakeSession();
        probe->Start();
        if (!game::TutorialController::TryInstance()) GTEST_SKIP() << "the battle scene does not hold the tutorial yet";
    }
    auto session = testing_support::MakeSession();
    try {
        testing_support::RunScriptText(*session, R"(
frames 4
expect TutorialController.handImageAnimDragDropParent.active == false
expect TutorialController.tutoBaseKill.active == false
advance 1.4
expect TutorialController.handImageAnimDragDropParent.active == false
advance 0.2
expect TutorialController.handImageAnimDragDropParent.active == true
expect TutorialController.tutoBaseKill.active == true
drag die 0 to spot 0
expect RessourceManager.dices.0.ready == false
expect TutorialController.handImageAnimDragDropParent.active == false
advance 3
expect TutorialController.handImageAnimDragDropParent.active == false
expect TutorialController.tutoBaseKill.active == true
)",
                                       "opening battle");
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
}

}  // namespace
