// A held die shows which cards take it: in the real battle scene, a selected die lights every card
// that accepts its value and shades the others, and a die refused by a card flashes it red.
#include <gtest/gtest.h>

#include "game/cards/CardController.h"
#include "game/cards/CardHighlight.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"
#include "support/Session.h"

namespace {

TEST(CardHighlightTest, AHeldDieLightsTheCardsThatTakeItShadesTheOthersAndARefusalFlashes) {
    auto session = testing_support::MakeSession();
    session->engine().prefs().Set("FirstTimePlaying", 1);
    session->engine().prefs().Set("NbTimesInMenu", 2);  // past the menu's guided visits: PLAY is free
    session->engine().prefs().Set("DeckParsed", std::string("Warriors:Archers:Cannon:Frost:Reroll"));
    testing_support::RunScriptText(*session, "frames 2\nclick playButton\nadvance 2\npress die 0\nframes 2\n");
    const game::DiceController& die = *game::RessourceManager::Instance()->dices[0];
    ASSERT_TRUE(die.ready);

    int refusing = -1;
    const auto& spots = game::DeckManager::Instance()->worldCardPosition;
    for (size_t i = 0; i < spots.size(); ++i) {
        const game::CardController& card = *spots[i]->linkedCard;
        const auto& look = *card.gameObject().GetComponent<game::CardHighlight>();
        const bool fits = card.IsDiceCompatible(die.value);
        EXPECT_EQ(look.glow->activeSelf(), fits) << i;
        EXPECT_EQ(look.shade->activeSelf(), !fits) << i;
        EXPECT_FALSE(look.flash->activeSelf()) << i;
        if (!fits) refusing = static_cast<int>(i);
    }
    ASSERT_GE(refusing, 0) << "the shipped cards hold one that refuses the die";

    testing_support::RunScriptText(*session, "release\ndrag die 0 to spot " + std::to_string(refusing) + "\nframes 1\n");
    const auto& refused = *spots[static_cast<size_t>(refusing)]->linkedCard->gameObject().GetComponent<game::CardHighlight>();
    EXPECT_TRUE(refused.flash->activeSelf());
    EXPECT_FALSE(refused.shade->activeSelf()) << "no die is held any more";
    session->RunFrames(static_cast<int>(game::CardHighlight::kRefusedFlash * 60) + 2);
    EXPECT_FALSE(refused.flash->activeSelf());
}

}  // namespace
