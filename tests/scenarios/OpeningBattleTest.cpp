// The opening battle of the real game, headless: 1.5 s after it starts the tutorial hand slides
// from the first die to the spawn card, and the first played die stops it. It runs once the game's
// battle scene holds the tutorial, and says so when it does not.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TutorialController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"
#include "game/dice/WorldDieController.h"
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

class HandFingertip : public ::testing::TestWithParam<engine::PixelSize> {};

// The hand object stands beside the die and the card (the tutorial's offsets); its picture's
// fingertip is what the player follows, and it must touch the first die and then the card.
TEST_P(HandFingertip, IsOnTheFirstDieWhenTheSlideStartsAndOnTheCardWhenItEnds) {
    auto session = testing_support::MakeSession();
    session->Start();
    session->engine().SetScreen(engine::ScreenDescription::Whole(GetParam()));
    auto* tutorial = game::TutorialController::TryInstance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->handPicture);
    const auto onScreen = [](const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(o.transform().position());
        return engine::Vector2{p.x, p.y};
    };
    const auto fingertip = [&] {
        const engine::Vector3 p = tutorial->handPicture->transform().position();
        return engine::Vector2{p.x, p.y};
    };
    // The frame the slide starts.
    for (int frame = 0; frame < 3 * 60 && !tutorial->handImageAnimDragDropParent->activeSelf(); ++frame)
        session->RunFrames(1);
    ASSERT_TRUE(tutorial->handImageAnimDragDropParent->activeSelf());
    const engine::Vector2 die = onScreen(game::RessourceManager::Instance()->dices[0]->worldDie->gameObject());
    EXPECT_NEAR(fingertip().x, die.x, 1.0f);
    EXPECT_NEAR(fingertip().y, die.y, 1.0f);
    session->RunFrames(60);
    const engine::Vector2 card = onScreen(game::DeckManager::Instance()->playerDeck.back()->gameObject());
    EXPECT_NEAR(fingertip().x, card.x, 1.0f);
    EXPECT_NEAR(fingertip().y, card.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, HandFingertip,
                         ::testing::Values(engine::PixelSize{540, 960}, engine::PixelSize{1080, 1920},
                                           engine::PixelSize{720, 1600}));

}  // namespace
