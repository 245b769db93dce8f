// The card catalogue the scene layer builds from the card records: entries keep their order,
// cards sharing a template name and a front picture share one template, and a template's card
// sets out the unit templates its record names.
#include <gtest/gtest.h>

#include <string>

#include "content/CardsLoader.h"
#include "engine/core/Engine.h"
#include "game/cards/CanonCard.h"
#include "game/cards/SpawnUnitCard.h"
#include "scenes/CardTemplates.h"
#include "support/ShippedContent.h"

namespace {

using namespace engine;
using namespace game;

// Loads a small catalogue from inline JSON, builds its templates with the shipped units and
// palette, and checks the result in two steps. First it compares the entries and their template
// pointers, then it instantiates two templates and inspects the card components they carry. The
// four cards are chosen so that pairs differ in one respect: name, type or template.
TEST(CardTemplates, EachCardGetsATemplateWithItsNameFrontAndTheNamedUnits) {
    const std::string text = R"({"typeSprites": {"Unit": "u", "Spell": "s", "Utility": "t"},
      "templates": [{"name": "W", "kind": "SpawnUnitCard", "unit": "Archer", "cardExplanation": "w"},
                    {"name": "C", "kind": "CanonCard", "cardExplanation": "c"}],
      "cards": [{"name": "A", "type": "Unit", "template": "W"}, {"name": "B", "type": "Unit", "template": "W"},
                {"name": "D", "type": "Spell", "template": "W"}, {"name": "E", "type": "Spell", "template": "C"}]})";
    const content::CardsContent records = content::LoadCards(
        content::Node::Parse(text, "cards.json"), *testing_support::ShippedContent().units, testing_support::ShippedAnimators());
    const scenes::UnitTemplates& units = *testing_support::ShippedAssets().units;
    const CardDataList list = scenes::BuildCardDataList(records, units, testing_support::ShippedContent().palette->world);
    ASSERT_EQ(list.cards.size(), 4u);
    EXPECT_EQ(list.cards[3].name, "E");
    EXPECT_EQ(list.typeSprites, records.typeSprites);
    // A and B agree in template name and type and differ only in name, yet each needs its own
    // template.
    EXPECT_NE(list.cards[0].cardTemplate, list.cards[1].cardTemplate) << "each card's face carries its name";
    EXPECT_NE(list.cards[0].cardTemplate, list.cards[2].cardTemplate) << "another front";

    Engine e;
    // The component is fetched by its base class, so the cast tests that the record's kind chose
    // the right card class; a wrong one gives null.
    auto* spawn = dynamic_cast<SpawnUnitCard*>(Instantiate(*list.cards[2].cardTemplate).GetComponent<CardController>());
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->cardName, "D");
    EXPECT_EQ(spawn->unitType, units.FindUnit("Archer"));
    // The front follows the card's type, not its template: D uses W like A and B, but as a Spell
    // it gets "s" instead of "u".
    EXPECT_EQ(spawn->cardFront, "s");
    auto* cannon = dynamic_cast<CanonCard*>(Instantiate(*list.cards[3].cardTemplate).GetComponent<CardController>());
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->canonBallTemplate, units.canonBall) << "no ball named: the cannon ball role's";
}

}  // namespace
