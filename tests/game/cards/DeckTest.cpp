// The deck: loading the saved deck (with its damaged forms), adding a card, dealing onto the spots,
// refilling the draw pile from the used pile, and the battle stop.
#include <string>
#include <vector>

#include "game/cards/CardsFixture.h"

using namespace cards_test;

namespace {

using DeckTest = CardsFixture;

TEST_F(DeckTest, FirstStartSavesAndLoadsTheCatalogueFirstCard) {
    Build();
    EXPECT_EQ(SavedDeck(), "C0");
    EXPECT_EQ(Names(deck->playerDeck), std::vector<std::string>{"C0"});
    EXPECT_EQ(&deck->playerDeck[0]->transform().parent()->gameObject(), spawnPoint) << "cards wait under the spawn point";
}

TEST_F(DeckTest, SavedDeckLoadsTheCardsItCanAndSkipsTheRest) {
    struct Case {
        const char* saved;
        std::vector<std::string> deck;
        std::vector<std::string> logged;  // a part of each message expected
    };
    const Case cases[] = {
        {"C0:C2:C1", {"C0", "C2", "C1"}, {}},
        {"C0:C0", {"C0", "C0"}, {}},
        {"C1:Nope:C3", {"C1", "C3"}, {"piece 2 of 3 (\"Nope\") names no card"}},
        {"C1::C2:", {"C1", "C2"}, {"piece 2 of 4 is empty", "piece 4 of 4 is empty"}},
        {":C4", {"C4"}, {"piece 1 of 2 is empty"}},
        {"c1:C1 : C2", {}, {"(\"c1\")", "(\"C1 \")", "(\" C2\")"}},
        {"\xff\xfe:C5\x01", {}, {"piece 1 of 2 (\"\\xff\\xfe\")", "piece 2 of 2 (\"C5\\x01\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        SaveDeck(c.saved);
        Build();
        std::vector<std::string> expected = c.deck;
        // A deck that names no card at all plays with the first card, and says so.
        if (expected.empty()) {
            expected = {"C0"};
            EXPECT_TRUE(Logged("names no card; this battle plays with \"C0\""));
        }
        EXPECT_EQ(Names(deck->playerDeck), expected);
        for (const std::string& part : c.logged) EXPECT_TRUE(Logged(part)) << part;
        EXPECT_EQ(SavedDeck(), c.saved) << "reading never rewrites the saved deck";
        e.log().Clear();
    }
}

TEST_F(DeckTest, SavedDeckOfAnotherTypeStartsFromTheFirstCard) {
    e.prefs().Set("DeckParsed", 42);
    Build();
    EXPECT_EQ(Names(deck->playerDeck), std::vector<std::string>{"C0"});
    EXPECT_EQ(SavedDeck(), "C0");
    EXPECT_TRUE(Logged("holds a number, not card names"));
}

TEST_F(DeckTest, AddCardToDeckAppendsToTheSaveAndTheDeckButNotTheDrawPile) {
    Build();
    deck->AddCardToDeck("C1");
    EXPECT_EQ(SavedDeck(), "C0:C1");
    EXPECT_EQ(Names(deck->playerDeck), (std::vector<std::string>{"C0", "C1"}));
    EXPECT_TRUE(deck->deckRemaining.empty());

    deck->AddCardToDeck("Nope");
    deck->AddCardToDeck("");
    EXPECT_EQ(SavedDeck(), "C0:C1") << "a name the catalogue does not hold changes nothing";
    EXPECT_EQ(deck->playerDeck.size(), 2u);
}

TEST_F(DeckTest, SixCardsDealFourAtOnceApartThenOneEachTimeASpotFrees) {
    SaveDeck("C0:C1:C2:C3:C4:C5");
    Build();
    deck->Init();
    // The first card at once, the others 0.2 s apart.
    std::vector<double> dealt{0.0};
    const double start = Now();
    while (OccupiedSpots() < 4 && Now() - start < 2) {
        const int before = OccupiedSpots();
        e.Step();
        ExpectEveryCardInOnePlace();
        if (OccupiedSpots() > before) dealt.push_back(Now() - start);
    }
    ASSERT_EQ(dealt.size(), 4u);
    for (size_t i = 0; i < dealt.size(); ++i) EXPECT_NEAR(dealt[i], 0.2 * static_cast<double>(i), 1.0 / 60 + 1e-6);
    EXPECT_EQ(deck->deckRemaining.size(), 2u);

    // Play cards one after another: each freed spot takes a card from what is left, and the seventh
    // deal refills the draw pile from the used pile.
    auto& die = Die(4);
    for (int play = 0; play < 3; ++play) {
        Spot(0).ActivateCard(die);
        for (int frame = 0; frame < 36; ++frame) {
            e.Step();
            ExpectEveryCardInOnePlace();
        }
        EXPECT_TRUE(Spot(0).isOccupied()) << "play " << play;
    }
    EXPECT_TRUE(deck->cardUsed.empty()) << "the seventh deal took the used pile back";
    EXPECT_EQ(deck->deckRemaining.size(), 2u);
}

TEST_F(DeckTest, OneCardDeckDealsOnceAndThePlayedCardComesStraightBack) {
    Build();
    deck->Init();
    Run(1);
    EXPECT_EQ(OccupiedSpots(), 1) << "a deck smaller than the spots leaves spots empty";
    CardController* only = Spot(0).linkedCard.get();
    Spot(0).ActivateCard(Die(3));
    Run(0.55f);  // it has left (0.5 s) and is dealt again at once
    EXPECT_EQ(Spot(0).linkedCard.get(), only);
    EXPECT_FALSE(only->revealed) << "face down after its exit";
    Run(0.25f);
    EXPECT_TRUE(only->revealed);
    ExpectEveryCardInOnePlace();
}

TEST_F(DeckTest, BattleStopDuringTheFirstDealStopsItAndClearsTheField) {
    SaveDeck("C0:C1:C2:C3:C4:C5");
    Build();
    deck->Init();
    Run(0.25f);
    ASSERT_EQ(OccupiedSpots(), 2);
    deck->ResetDeck();
    EXPECT_EQ(OccupiedSpots(), 0);
    EXPECT_EQ(deck->deckRemaining.size(), 6u);
    Run(1);
    EXPECT_EQ(OccupiedSpots(), 0) << "the unfinished deal deals no more";
    for (const CardRef& card : deck->playerDeck) {
        EXPECT_FALSE(card->revealed);
        EXPECT_EQ(card->transform().position(), spawnPoint->transform().position());
    }

    // The next battle of the same scene starts from a clean field.
    deck->Init();
    Run(1);
    EXPECT_EQ(OccupiedSpots(), 4);
    ExpectEveryCardInOnePlace();
}

TEST_F(DeckTest, BattleStopWhileACardLeavesCancelsItsExit) {
    SaveDeck("C0:C1:C2:C3:C4");
    Build();
    deck->Init();
    Run(1);
    Spot(1).ActivateCard(Die(2));
    Run(0.3f);  // the card is on its way out
    deck->ResetDeck();
    ExpectEveryCardInOnePlace();
    Run(1);
    EXPECT_EQ(OccupiedSpots(), 0) << "the cancelled exit neither reaches the used pile nor asks for a card";
    EXPECT_TRUE(deck->cardUsed.empty());
    EXPECT_EQ(deck->deckRemaining.size(), 5u);
}

TEST_F(DeckTest, CardDrawnWithNoFreeSpotStaysInTheDrawPile) {
    SaveDeck("C0:C1:C2:C3:C4:C5");
    Build();
    deck->Init();
    Run(1);
    ASSERT_EQ(OccupiedSpots(), 4);
    deck->DrawCard();
    EXPECT_EQ(deck->deckRemaining.size(), 2u);
    ExpectEveryCardInOnePlace();
}

TEST_F(DeckTest, EmptyDeckDealsNothing) {
    catalogue = std::make_shared<CardDataList>();  // no cards at all: nothing to fall back on
    Build();
    EXPECT_TRUE(deck->playerDeck.empty());
    deck->Init();
    deck->DrawCard();
    Run(1);
    EXPECT_EQ(OccupiedSpots(), 0);
    EXPECT_TRUE(Logged("the card catalogue is empty"));
}

}  // namespace
