// The constraint a card sets on a die's value, its two wordings (the card's and the spot's), and
// the catalogue's lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cards/CardController.h"
#include "game/cards/CardDataList.h"
#include "game/cards/DeckManager.h"

using game::CardConstraint;

namespace {

// Checks three pieces of card logic as plain values, without a scene: which die values a
// constraint accepts and how it is worded, how the catalogue finds entries, and how a saved deck
// is split. The helpers fill the constraint by position, in the order even, odd, maximum, minimum,
// exact value, so a change of that order would silently change the tables below.
CardConstraint Even() { return {true, false, 0, 0, 0}; }
CardConstraint Odd() { return {false, true, 0, 0, 0}; }
// A 0 means that the field sets no limit, so Max(3) has no minimum and still accepts 1.
CardConstraint Max(int n) { return {false, false, n, 0, 0}; }
CardConstraint Min(int n) { return {false, false, 0, n, 0}; }
CardConstraint Only(int n) { return {false, false, 0, 0, n}; }

// In the row "odd, min 3, max 7" each refused value breaks one rule: 1 is too small, 2 is too
// small and even, 4 is even, 9 is too large. With a maximum of 3 and the exact value 4 nothing is
// left: 3 is not 4, and 4 is above 3.
TEST(CardConstraintTest, EveryKindOfConstraintAcceptsExactlyItsValues) {
    struct Case {
        const char* what;
        CardConstraint constraint;
        std::vector<int> accepted, refused;
    };
    const Case cases[] = {
        {"free", {}, {1, 2, 3, 6, 20}, {}},
        {"even only", Even(), {2, 4, 20}, {1, 3, 5}},
        {"odd only", Odd(), {1, 3, 19}, {2, 4, 20}},
        {"max 3 (inclusive)", Max(3), {1, 2, 3}, {4, 20}},
        {"min 4 (inclusive)", Min(4), {4, 5, 20}, {1, 3}},
        {"only 6", Only(6), {6}, {1, 5, 7, 12}},
        // Every field that is set applies, not only the one the text names.
        {"even and max 4", {true, false, 4, 0, 0}, {2, 4}, {1, 3, 6}},
        {"odd, min 3, max 7", {false, true, 7, 3, 0}, {3, 5, 7}, {1, 2, 4, 9}},
        {"max 3 and only 4", {false, false, 3, 0, 4}, {}, {3, 4}},
    };
    for (const Case& c : cases) {
        for (int v : c.accepted) EXPECT_TRUE(c.constraint.Accepts(v)) << c.what << " should accept " << v;
        for (int v : c.refused) EXPECT_FALSE(c.constraint.Accepts(v)) << c.what << " should refuse " << v;
    }
}

TEST(CardConstraintTest, CardAsksItsOwnConstraintFields) {
    // What the touch manager and the spots ask in battle is the card component's own fields.
    game::CardController card;
    card.evenOnly = true;
    card.maxValue = 4;
    EXPECT_TRUE(card.IsDiceCompatible(2));
    EXPECT_TRUE(card.IsDiceCompatible(4));
    // 3 is within the maximum but odd, and 6 is even but too large, so each refusal proves one of
    // the two fields.
    EXPECT_FALSE(card.IsDiceCompatible(3));
    EXPECT_FALSE(card.IsDiceCompatible(6));
}

// One wording is picked even when several fields are set: a maximum of 9, a minimum of 2 and an
// exact 5 read "Max 9". A free card's text is a single space, while its label and badge are empty.
TEST(CardConstraintTest, CardTextSpotLabelAndBadgeNameTheFirstFieldSet) {
    struct Case {
        CardConstraint constraint;
        const char* cardText;
        const char* spotLabel;  // "" hides the label
        const char* badge;      // "" hides the badge
    };
    const Case cases[] = {
        {Even(), "Even only", "Even", "EVEN"},
        {Odd(), "Odd only", "Odd", "ODD"},
        {Max(3), "Max 3", "Max 3", "MAX 3"},
        {Min(12), "Min 12", "Min 12", "MIN 12"},
        {Only(6), "Only 6", "6", "ONLY 6"},
        {{}, " ", "", ""},
        // Even before odd before maximum before minimum before the exact value.
        {{true, false, 4, 0, 0}, "Even only", "Even", "EVEN"},
        {{false, true, 0, 2, 0}, "Odd only", "Odd", "ODD"},
        {{false, false, 9, 2, 5}, "Max 9", "Max 9", "MAX 9"},
        {{false, false, 0, 2, 5}, "Min 2", "Min 2", "MIN 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.constraint.CardText(), c.cardText);
        EXPECT_EQ(c.constraint.SpotLabel(), c.spotLabel);
        EXPECT_EQ(c.constraint.BadgeText(), c.badge);
    }
    game::Card entry;
    entry.onlyValue = 6;
    EXPECT_EQ(entry.GetConstraintText(), "Only 6") << "the shop reads the catalogue entry's own fields";
}

TEST(CardDataListTest, LookupsByNameAndByType) {
    game::CardDataList list;
    auto tmpl = std::make_shared<const engine::Template>(engine::Template{"t", [](engine::GameObject&) {}});
    // The name "Cannon" appears twice to show which entry a lookup returns.
    for (const char* name : {"Warriors", "Cannon", "Cannon"}) {
        game::Card card;
        card.name = name;
        list.cards.push_back(card);
    }
    // Only the first "Cannon" gets the template, so a lookup that landed on the second would
    // return null.
    list.cards[1].cardTemplate = tmpl;
    list.typeSprites = {"unitFront", "spellFront", "utilityFront"};

    ASSERT_NE(list.GetCardByName("Cannon"), nullptr);
    EXPECT_EQ(list.GetCardByName("Cannon"), &list.cards[1]) << "the first entry of that name";
    EXPECT_EQ(list.GetCardByName("cannon"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(list.GetCardByName(""), nullptr);
    EXPECT_EQ(list.GetTemplateByName("Cannon"), tmpl);
    EXPECT_EQ(list.GetTemplateByName("Nope"), nullptr);
    EXPECT_EQ(list.GetCardFrontFromType(game::CardType::Spell), "spellFront");
    // The value 7 lies outside the three pictures, so the lookup must check the range before it
    // indexes the table.
    EXPECT_EQ(list.GetCardFrontFromType(static_cast<game::CardType>(7)), "") << "no picture beyond the table";
}

// The number of pieces is the number of colons plus one, so even an empty string yields one empty
// piece. Spaces are kept, as in " c", and would be part of the card name looked up.
TEST(DeckStringTest, SplitsAtEverySeparatorKeepingEmptyPieces) {
    struct Case {
        const char* saved;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a", {"a"}},
        {"a:b", {"a", "b"}},
        {"", {""}},
        {":", {"", ""}},
        {"a::b", {"a", "", "b"}},
        {":a:", {"", "a", ""}},
        {"a b: c", {"a b", " c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(game::DeckManager::SplitDeck(c.saved), c.pieces) << '"' << c.saved << '"';
}

}  // namespace
