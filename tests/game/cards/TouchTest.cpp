// The touch manager: selecting, highlighting, tapping and dragging dice onto cards, driven by the
// pointer events a finger sends, in a battle scene built from the game's own set-ups.
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "engine/core/Engine.h"
#include "game/dice/DiceStatus.h"

namespace touch_test {
namespace {

// Even only, odd only, at most 4, at least 5: every value is taken by some card.
const char* const kFourCards = "Cannon:Frost:Archers:Warband";

class TouchTest : public TouchBattle {};

TEST_F(TouchTest, PressHighlightsAcceptingCardsReleaseKeepsSelectionTapFliesAndPlays) {
    StartBattle({kFourCards});
    ReadyWith(0, 4);
    Down(DiePoint(0));
    EXPECT_EQ(touch->dieDragged.get(), &Die(0));
    EXPECT_FALSE(touch->isDragging);
    EXPECT_FLOAT_EQ(Scale(CardNamed("Cannon")), 1.4f);
    EXPECT_FLOAT_EQ(Scale(CardNamed("Archers")), 1.4f);
    EXPECT_FLOAT_EQ(Scale(CardNamed("Frost")), 1.3f);
    EXPECT_FLOAT_EQ(Scale(CardNamed("Warband")), 1.3f);
    Up(DiePoint(0));
    Seconds(0.2f);
    EXPECT_EQ(touch->dieDragged.get(), &Die(0)) << "a release after a simple press keeps the selection";
    EXPECT_FLOAT_EQ(Die(0).worldDie->transform().localScale().x, 1.2f);

    game::WorlCardSpotController& cannon = SpotOf("Cannon");
    int played = 0;
    cannon.linkedCard->OnCardPlayed.AddListener([&] { ++played; });
    Tap(cannon);
    EXPECT_EQ(touch->CardSelected.get(), &cannon);
    Seconds(0.3f);  // the die is on its way: nothing is spent yet
    EXPECT_TRUE(Die(0).ready);
    Seconds(0.1f);
    EXPECT_FALSE(Die(0).ready) << "spent when the 0.4 s flight ends";
    EXPECT_EQ(touch->dieDragged.get(), nullptr);
    EXPECT_EQ(touch->CardSelected.get(), nullptr);
    for (const game::CardRef& card : deck->playerDeck) EXPECT_FLOAT_EQ(Scale(*card), 1.3f);
    EXPECT_EQ(played, 1) << "the cannon card was played";
    EXPECT_NEAR(Die(0).worldDie->transform().position().x, cannon.transform().position().x, 1e-3f)
        << "the die was flown to the card";
}

TEST_F(TouchTest, DropsPlayOnlyOnAcceptingCardsAndRaiseOnDieDropped) {
    struct Case {
        const char* card;
        int value;
        bool plays;
    };
    const Case cases[] = {{"Cannon", 3, false}, {"Frost", 3, true}, {"Archers", 5, false}, {"Warband", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.value));
        StartBattle({kFourCards});
        ReadyWith(0, c.value);
        game::CardController& card = CardNamed(c.card);
        int dropped = 0;
        card.OnDieDropped.AddListener([&] { ++dropped; });
        const Vector3 rest = Die(0).worldOriginalPos();
        const Vector3 barPlace = Die(0).transform().position();

        Drag(0, SpotPoint(SpotOf(c.card)));
        EXPECT_EQ(Die(0).ready, !c.plays);
        EXPECT_EQ(dropped, c.plays ? 1 : 0);
        EXPECT_TRUE(touch->isDragging) << "stays set until the next selection";
        EXPECT_EQ(touch->dieDragged.get(), nullptr);
        EXPECT_FALSE(Die(0).draging());
        EXPECT_EQ(Die(0).transform().position(), barPlace) << "the bar element is back in place";
        if (!c.plays) {
            EXPECT_EQ(Die(0).worldDie->transform().position(), rest) << "the world die is back at rest";
        }
        for (const game::CardRef& other : deck->playerDeck) {
            if (other.get() == &card) continue;  // the target may still be growing under the pointer
            EXPECT_FLOAT_EQ(Scale(*other), 1.3f);
        }
    }
}

TEST_F(TouchTest, ReleaseOverTheBackgroundReturnsTheDie) {
    StartBattle({kFourCards});
    ReadyWith(0, 4);
    const Vector3 rest = Die(0).worldOriginalPos();
    const Vector2 from = DiePoint(0);
    const Vector2 cannon = SpotPoint(SpotOf("Cannon"));
    Down(from);
    Move(from + (cannon - from) * 0.5f);
    Move(cannon);
    EXPECT_EQ(touch->CardSelected.get(), &SpotOf("Cannon"));
    Move(kBackgroundPoint);
    EXPECT_EQ(touch->CardSelected.get(), nullptr) << "the background clears the selected spot";
    Up(kBackgroundPoint);
    EXPECT_TRUE(Die(0).ready);
    EXPECT_EQ(Die(0).worldDie->transform().position(), rest);
}

TEST_F(TouchTest, TapsOnRefusingCardsAndWithoutADie) {
    StartBattle({kFourCards});
    ReadyWith(0, 3);
    game::WorlCardSpotController& cannon = SpotOf("Cannon");

    Tap(cannon);  // no die selected: the spot is selected and nothing else happens
    EXPECT_EQ(touch->CardSelected.get(), &cannon);
    EXPECT_TRUE(Die(0).ready);

    PressAndRelease(0);
    ASSERT_EQ(touch->dieDragged.get(), &Die(0));
    Tap(cannon);  // even only refuses a 3: the die goes back and is deselected
    Seconds(0.5f);
    EXPECT_EQ(touch->dieDragged.get(), nullptr);
    EXPECT_TRUE(Die(0).ready);
    EXPECT_EQ(Die(0).worldDie->transform().position(), Die(0).worldOriginalPos());
    EXPECT_FLOAT_EQ(Die(0).worldDie->transform().localScale().x, 1.0f);
    for (const game::CardRef& card : deck->playerDeck) EXPECT_FLOAT_EQ(Scale(*card), 1.3f);
}

TEST_F(TouchTest, SecondDieTakesTheSelectionAndLockedOrRechargingDiceAreIgnored) {
    StartBattle({kFourCards, {6, 6, 0, 0, 0}});
    ReadyWith(0, 3);
    ReadyWith(1, 6);
    PressAndRelease(0);
    PressAndRelease(1);
    Seconds(0.2f);
    EXPECT_EQ(touch->dieDragged.get(), &Die(1));
    EXPECT_FLOAT_EQ(Die(0).worldDie->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Die(1).worldDie->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(Scale(CardNamed("Warband")), 1.4f) << "accepts the 6";

    ASSERT_TRUE(Die(2).diceStatus->lockedDice);
    PressAndRelease(2);  // locked
    EXPECT_EQ(touch->dieDragged.get(), &Die(1));

    Drag(1, SpotPoint(SpotOf("Warband")));  // die 1 played: it recharges now
    ASSERT_FALSE(Die(1).ready);
    PressAndRelease(1);
    EXPECT_EQ(touch->dieDragged.get(), nullptr);
    Drag(1, SpotPoint(SpotOf("Cannon")));
    EXPECT_FALSE(Die(1).ready);
    EXPECT_EQ(deck->cardUsed.size() + deck->deckRemaining.size(), 0u) << "only Warband left, and it is dealt again";
}

TEST_F(TouchTest, AFlightWhoseSelectionIsDroppedSendsItsDieBackToRest) {
    // A roll of another die during the flight drops the tap selection; the flown die must not
    // stay on the card, or its next drag would take the card's place for its rest.
    StartBattle({kFourCards, {6, 6, 0, 0, 0}});
    ReadyWith(0, 4);
    while (Die(1).currentCD() < Die(1).cooldown - 0.2f) e.Step();  // die 1 rolls within 0.2 s
    ASSERT_FALSE(Die(1).ready);
    PressAndRelease(0);
    Tap(SpotOf("Cannon"));
    Seconds(0.5f);
    ASSERT_TRUE(Die(1).ready);
    EXPECT_TRUE(Die(0).ready) << "nothing was played";
    EXPECT_EQ(touch->dieDragged.get(), nullptr);
    EXPECT_EQ(Die(0).worldDie->transform().position(), Die(0).worldOriginalPos());
    EXPECT_FLOAT_EQ(Die(0).worldDie->transform().localScale().x, 1.0f);
}

TEST_F(TouchTest, ADragBegunDuringAFlightEndsOnlyWithItsOwnRelease) {
    StartBattle({kFourCards});
    ReadyWith(0, 4);
    PressAndRelease(0);
    Tap(SpotOf("Cannon"));
    // Picked up again at once and dragged over the card that refuses it.
    const Vector2 from = DiePoint(0);
    const Vector2 frost = SpotPoint(SpotOf("Frost"));
    Down(from);
    for (int step = 1; step <= 30; ++step) Move(from + (frost - from) * (static_cast<float>(std::min(step, 5)) / 5.0f));
    EXPECT_TRUE(Die(0).ready) << "the flight's end plays nothing during a drag";
    Up(frost);
    EXPECT_TRUE(Die(0).ready) << "Frost refuses a 4";
    EXPECT_FALSE(Die(0).draging());
    EXPECT_EQ(deck->cardUsed.size() + deck->deckRemaining.size(), 0u);
}

TEST_F(TouchTest, DevelopmentKeysEndTheBattle) {
    StartBattle();
    auto* root = dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::Instance());
    int overs = 0, successes = 0;
    root->OnGameOver.AddListener([&] { ++overs; });
    root->OnSuccess.AddListener([&] { ++successes; });
    e.input().hasKeyboard = false;
    e.input().QueueKeyPress("d");
    e.Step();
    EXPECT_EQ(overs, 0) << "no keyboard, no development keys";
    e.input().hasKeyboard = true;
    e.input().QueueKeyPress("d");
    e.input().QueueKeyPress("space");  // a battle has one outcome: the loss stands
    e.Step();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(e.log().lines().back().text, "MainSceneManager: the battle is already lost; a victory is ignored");
    e.input().QueueKeyPress("d");
    e.Step();
    EXPECT_EQ(overs, 2) << "the same end again is answered again";
}

}  // namespace
}  // namespace touch_test
