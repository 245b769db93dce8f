// Card spots: a card's way in (side, tilt, scale, face up, label), its way out after a play and
// the next card's arrival, a second play while it leaves, and the card growing under a dragged die.
#include <cmath>
#include <string>
#include <vector>

#include "game/cards/CardsFixture.h"
#include "game/cards/WorldCardBackgroundController.h"

using namespace cards_test;

namespace {

// Checks one card spot at a time: a card's entrance, its label, its exit after a play, and its
// growth under a dragged die. The catalogue's cards differ in the dice values they accept, so the
// refusal and label cases can each pick a card. Tests save a deck before Build, which loads it,
// then either Place a chosen card on a chosen spot or call Init for a normal deal. Times are found
// by stepping frames until a condition holds, so they are compared within a frame or two.
class SpotTest : public CardsFixture {
protected:
    SpotTest() {
        SetCatalogue({Entry("Even", CardOf("Even", {true, false, 0, 0, 0})),
                      Entry("Odd", CardOf("Odd", {false, true, 0, 0, 0})),
                      Entry("Only6", CardOf("Only6", {false, false, 0, 0, 6})),
                      Entry("Free", CardOf("Free")), Entry("Max3", CardOf("Max3", {false, false, 3, 0, 0}))});
    }
    static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }
    static float Scale(const CardController& card) { return card.transform().localScale().x; }
};

TEST_F(SpotTest, CardEntersFromItsSideTiltedAndLandsFaceUpAtItsRestingScale) {
    SaveDeck("Even:Odd:Only6:Free");
    Build();
    // Spots 0 and 3 cover both sides: the first card comes in from 30 units to the left, the last
    // from 30 to the right.
    for (int i : {0, 3}) {
        SCOPED_TRACE(i);
        const Vector3 rest = Spot(i).cardPos->transform().position();
        CardController& card = Place(i, i == 0 ? "Even" : "Free");
        const float side = i == 0 ? -30.0f : 30.0f;
        EXPECT_TRUE(Near(card.transform().position(), rest + Vector3{side, 0, 0}));
        const float tilt = card.transform().localEulerAngles().y;
        // Euler angles may read back as 0 to 360, so a tilt of -3 can appear as 357; 357 - 360
        // gives -3 again, and its size is within the limit.
        EXPECT_LE(std::fabs(tilt > 180 ? tilt - 360 : tilt), 3.0f + 1e-3f);
        EXPECT_FLOAT_EQ(Scale(card), 1.3f);
        EXPECT_FALSE(card.revealed);

        const double landed = TimeUntil([&] { return card.revealed; });
        EXPECT_NEAR(landed, 0.2, 1.0 / 60 + 1e-6);
        EXPECT_TRUE(Near(card.transform().position(), rest));
    }
}

TEST_F(SpotTest, SpotLabelFollowsTheCardOnceItHasLanded) {
    SaveDeck("Even:Odd:Only6:Free:Max3");
    Build();
    struct Case {
        const char* card;
        const char* label;  // nullptr: hidden
    };
    // Free sits between labelled cards, so the label must hide and then come back for Max3.
    const Case cases[] = {{"Even", "Even"}, {"Only6", "6"}, {"Free", nullptr}, {"Max3", "Max 3"}, {"Odd", "Odd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Empties the spot for the next card; on the first pass no card has been placed there yet.
        Spot(2).TakeCardBack({0, -70, 0});
        CardController& card = Place(2, c.card);
        Run(0.25f);
        ASSERT_TRUE(card.revealed);
        const Text& label = *Spot(2).constraintText;
        EXPECT_EQ(label.gameObject().activeSelf(), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(label.text, c.label);
        }
    }
}

TEST_F(SpotTest, PlayedCardLeavesAfterAPauseAndTheNextArrivesAsItReachesItsExit) {
    SaveDeck("Even:Odd:Only6:Free:Max3");
    Build();
    deck->Init();
    // The fourth card is dealt at 0.6 s and lands 0.2 s later, so after 1 s all four rest and the
    // fifth waits in the draw pile.
    Run(1);
    // Refers to the card itself, so it still names the played card after the spot links to the
    // next one.
    CardController& played = *Spot(1).linkedCard;
    const Vector3 rest = played.transform().position();
    const Vector3 exit = Spot(1).cardPos->transform().position() + Vector3{-30, 0, 0};
    touch->CardSelected = Spot(1);
    Spot(1).ActivateCard(Die(5));
    EXPECT_FALSE(touch->CardSelected) << "the play clears the selected spot";

    const double leaves = TimeUntil([&] { return !Near(played.transform().position(), rest); });
    EXPECT_NEAR(leaves, 0.2, 2.0 / 60);
    EXPECT_TRUE(Spot(1).isOccupied()) << "occupied until the card reaches the used pile";
    const double arrives = TimeUntil([&] { return Spot(1).linkedCard.get() != &played; });
    // The second wait starts where the first ended, so the sum counts from the play: about 0.2 s
    // of pause, then 0.3 s of sliding.
    EXPECT_NEAR(leaves + arrives, 0.5, 2.0 / 60);
    EXPECT_TRUE(Near(played.transform().position(), exit));
    EXPECT_FALSE(played.revealed);
    EXPECT_EQ(Names(deck->cardUsed), std::vector<std::string>{played.gameObject().name});
}

TEST_F(SpotTest, SecondPlayWhileTheCardLeavesTakesEffectWithoutASecondExit) {
    SaveDeck("Even:Odd:Only6:Free:Max3");
    Build();
    deck->Init();
    Run(1);
    CardController& played = *Spot(3).linkedCard;
    int plays = 0;
    played.OnCardPlayed.AddListener([&] { ++plays; });
    Spot(3).ActivateCard(Die(6));
    // 0.3 s falls between the start of the slide at 0.2 s and the exit at 0.5 s.
    Run(0.3f);
    Spot(3).ActivateCard(Die(6));  // a second die dropped on the leaving card
    for (int frame = 0; frame < 60; ++frame) {
        e.Step();
        ExpectEveryCardInOnePlace();
    }
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(deck->cardUsed.size(), 1u);
    EXPECT_EQ(OccupiedSpots(), 4) << "one card dealt for one freed spot";
}

TEST_F(SpotTest, DraggedDieGrowsOnlyTheCardThatAcceptsItAndLeavingRestoresItsScale) {
    SaveDeck("Even:Odd:Only6:Free");
    Build();
    CardController& even = Place(0, "Even");
    CardController& odd = Place(1, "Odd");
    Run(0.25f);
    touch->dieDragged = Die(5);
    touch->isDragging = true;
    // Differs from the resting 1.3, so the last check proves that leaving restores the scale found
    // on entry.
    odd.transform().SetLocalScale(Vector3::One() * 1.4f);  // highlighted when the die was picked up

    Spot(0).OnStartOver();
    EXPECT_EQ(touch->CardSelected.get(), &Spot(0));
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(even), 1.3f) << "an even-only card refuses a 5";
    Spot(0).OnEndOver();

    Spot(1).OnStartOver();
    EXPECT_EQ(touch->CardSelected.get(), &Spot(1));
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(odd), 1.6f);
    Spot(1).OnEndOver();
    EXPECT_EQ(touch->CardSelected.get(), &Spot(1)) << "leaving does not clear the selection";
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(odd), 1.4f);
}

TEST_F(SpotTest, PointerWithoutADieOrOverAFreeSpotOnlySelects) {
    SaveDeck("Even:Odd");
    Build();
    CardController& even = Place(0, "Even");
    Run(0.25f);
    Spot(0).OnStartOver();
    Spot(0).OnEndOver();
    EXPECT_EQ(touch->CardSelected.get(), &Spot(0));
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(even), 1.3f);

    touch->dieDragged = Die(4);
    // Spot 2 was given no card, so the pointer must select it without a card to grow.
    Spot(2).OnStartOver();
    EXPECT_EQ(touch->CardSelected.get(), &Spot(2));

    WorldCardBackgroundController background;
    background.OnOverStart();
    EXPECT_FALSE(touch->CardSelected) << "the background clears the selection";
}

}  // namespace
