// The authored cards: the shipped catalogue and layout, what the loaders refuse (naming file, path
// and reason), the scene objects they become (spots the finger's ray and hover reach on layer 7, the
// background behind them) and the cards' part of the state dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StateDump.h"
#include "content/CardsLoader.h"
#include "content/GameContent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/cards/CanonCard.h"
#include "game/cards/CardsFixture.h"
#include "game/cards/FreezeUnitCard.h"
#include "game/cards/RerollCard.h"
#include "game/cards/SpawnUnitCard.h"
#include "game/cards/WorldCardBackgroundController.h"
#include "scenes/CardsSetup.h"
#include "support/ShippedContent.h"
#include "support/ShippedLooks.h"

using namespace cards_test;

namespace app {
// The cards' dump sections (src/app/dump/CardsDump.cpp), not yet among the dump's registered ones.
void AddCardsSections(std::vector<DumpSection>& sections);
}  // namespace app

namespace {

// The file is loaded on the first call and kept in a function-local static, so later calls return
// the same controllers. An error in the shipped animators file therefore surfaces as an exception
// in whichever test asks first.
const content::AnimatorControllerLoader::Controllers& Animators() {
    static const auto animators =
        content::AnimatorControllerLoader::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/animators.json");
    return animators;
}

const content::UnitsContent& ShippedUnits() { return *testing_support::ShippedContent().units; }

const CardDataList& ShippedCards() { return *testing_support::ShippedAssets().cards; }

// Unlike the animators, the layout is read from disk again on each call and returned by value, so
// a caller owns its copy.
content::CardsLayout ShippedLayout() {
    return content::LoadCardsLayout(content::Node::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/battlefield_cards.json"));
}

/// Makes one object of a card template, to look at the card it carries.
class TemplateProbe {
public:
    // The template is instantiated as an object and the card component on it is handed back by
    // reference. The result is dereferenced without a check, so the template must carry a
    // CardController.
    CardController& Make(const CardTemplate& tmpl) { return *Instantiate(*tmpl).GetComponent<CardController>(); }

private:
    // Make does not name this member. It keeps an engine alive while templates are instantiated
    // and their cards looked at, so a card from Make should not be used after its probe is gone.
    Engine _engine;
};

// Each catalogue entry is instantiated, and the card it yields is asked for its class and for the
// dice it takes, so the checks rest on what the cards do and not only on their entries.
TEST(ShippedCardsTest, EightCardsOfEveryKindStartingWithPlainWarriors) {
    const CardDataList cards = ShippedCards();
    ASSERT_GE(cards.cards.size(), 8u);
    TemplateProbe probe;
    int spawn = 0, cannon = 0, freeze = 0, reroll = 0;
    // Indexed by the die value itself: 21 slots give 1 to 20 their own place, and slot 0 stays
    // unused.
    std::vector<int> refusers(21, 0);
    for (const Card& entry : cards.cards) {
        SCOPED_TRACE(entry.name);
        CardController& card = probe.Make(entry.cardTemplate);
        // Each comparison yields 0 or 1, so these four sums count the entries by the class of the
        // card they instantiate.
        spawn += dynamic_cast<SpawnUnitCard*>(&card) != nullptr;
        cannon += dynamic_cast<CanonCard*>(&card) != nullptr;
        freeze += dynamic_cast<FreezeUnitCard*>(&card) != nullptr;
        reroll += dynamic_cast<RerollCard*>(&card) != nullptr;
        // An entry can carry a constraint of its own, apart from its template's. The text from the
        // entry and the text from the instantiated card must agree, or the shop would promise
        // another rule than the one in play.
        EXPECT_EQ(entry.GetConstraintText(), card.constraint().CardText()) << "the shop says what the card does";
        EXPECT_FALSE(cards.GetCardFrontFromType(entry.type).empty());
        // Adds one for each value this card refuses; an even-only card raises the slots 1, 3, 5
        // and so on up to 19.
        for (int v = 1; v <= 20; ++v) refusers[static_cast<size_t>(v)] += !card.IsDiceCompatible(v);
    }
    EXPECT_TRUE(spawn && cannon && freeze && reroll);

    // The first-time deck is this one card, alone against the opening battle: it must take every die.
    auto* first = dynamic_cast<SpawnUnitCard*>(&probe.Make(cards.cards[0].cardTemplate));
    // The cast gives null for a card of another class, so the test must stop here before the
    // pointer is used.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->unitType, UnitTemplatesOfContent().warriorTemplate);
    for (int v = 1; v <= 20; ++v) EXPECT_TRUE(first->IsDiceCompatible(v)) << v;

    // Whichever four cards lie on the spots, some card takes the die: no value is refused by four.
    for (int v = 1; v <= 20; ++v) EXPECT_LE(refusers[static_cast<size_t>(v)], 3) << "value " << v;
}

// The references to labels, face and animator are checked on the fresh instance, before any call
// on the card; the label texts are looked at only after Init.
TEST(ShippedCardsTest, CardTemplateCarriesItsLabelsFaceAndAnimator) {
    const CardDataList cards = ShippedCards();
    TemplateProbe probe;
    CardController& card = probe.Make(cards.GetTemplateByName("Cannon"));
    ASSERT_TRUE(card.explanationText && card.constraintText && card.frontImage);
    EXPECT_EQ(card.frontImage->material().name, "cardFrontSpell");
    ASSERT_TRUE(card.animator);
    card.RevealCard();
    EXPECT_TRUE(card.animator->GetBool("revealed"));
    card.Init();
    EXPECT_EQ(card.constraintText->text, "Even only");
    EXPECT_FALSE(card.explanationText->text.empty());
    // A cast to a reference throws std::bad_cast if the template yields another class, so no null
    // check follows.
    auto& cannon = dynamic_cast<CanonCard&>(card);
    EXPECT_TRUE(cannon.canonBallTemplate && cannon.spawnPoint);
}

// One edit to a valid text and the error it must cause. Both the catalogue test and the layout
// test use it, each with its own base text.
struct Bad {
    const char* what;
    const char* from;  // replaced in the valid catalogue below
    // May be empty, which deletes the matched text, as in the three-spots case of the layout.
    const char* to;
    const char* path;
    // A piece of the message that has to appear in it; the path above is compared whole.
    const char* reason;
};

// The cases below edit this text by searching for exact pieces, so spacing and line breaks count:
// the empty-catalogue case even matches across the line break between the two cards. A changed
// layout here needs the same change in the cases. Template W and the card Warriors are at index 0
// of their lists, template C and the card Cannon at index 1, which is where the numbers in the
// expected paths come from.
constexpr const char* kValidCatalogue = R"({
  "typeSprites": {"Unit": "u", "Spell": "s", "Utility": "t"},
  "templates": [
    {"name": "W", "kind": "SpawnUnitCard", "unit": "Warrior", "cardExplanation": "w"},
    {"name": "C", "kind": "CanonCard", "cardExplanation": "c", "constraint": {"evenOnly": true}}],
  "cards": [{"name": "Warriors", "type": "Unit", "template": "W"},
            {"name": "Cannon", "type": "Spell", "template": "C"}]})";

TEST(CardsLoaderTest, RefusesABadCatalogueNamingFilePathAndReason) {
    // The path tells which check must answer. A minimum of 5 over a maximum of 4 leaves no value,
    // so the constraint as a whole is named; an onlyValue of 21 is out of range by itself, so the
    // member is named. In the last case minValue 7 is a fine constraint, since 7 to 20 pass, but
    // the starting die ends at 6, so the fault lies with the first card's choice of template.
    const Bad cases[] = {
        {"empty catalogue", R"("cards": [{"name": "Warriors", "type": "Unit", "template": "W"},
            {"name": "Cannon", "type": "Spell", "template": "C"}])",
         R"("cards": [])", "/cards", "at least 1"},
        {"duplicate card", R"("name": "Cannon")", R"("name": "Warriors")", "/cards/1/name", "used once"},
        {"missing template", R"("template": "C")", R"("template": "Nope")", "/cards/1/template", "template of this file"},
        {"duplicate template", R"("name": "C")", R"("name": "W")", "/templates/1/name", "used once"},
        {"no value passes", R"({"evenOnly": true})", R"({"evenOnly": true, "oddOnly": true})", "/templates/1/constraint",
         "refuses them all"},
        {"minimum over maximum", R"({"evenOnly": true})", R"({"minValue": 5, "maxValue": 4})", "/templates/1/constraint",
         "refuses them all"},
        {"value beyond any die", R"({"evenOnly": true})", R"({"onlyValue": 21})", "/templates/1/constraint/onlyValue",
         "from 0 to 20"},
        {"shop constraint too", R"("template": "W")", R"("template": "W", "constraint": {"maxValue": -1})",
         "/cards/0/constraint/maxValue", "from 0 to 20"},
        {"separator in a name", R"("name": "Cannon")", R"("name": "Can:non")", "/cards/1/name", "without ':'"},
        {"empty name", R"("name": "Cannon")", R"("name": "")", "/cards/1/name", "non-empty"},
        {"unit that does not fight", R"("unit": "Warrior")", R"("unit": "CanonBall")", "/templates/0/unit",
         "fighting unit"},
        {"ball that is no cannon ball", R"("cardExplanation": "c")", R"("cardExplanation": "c", "canonBall": "Arrow")",
         "/templates/1/canonBall", "cannon ball"},
        {"unknown kind", R"("CanonCard")", R"("CannonCard")", "/templates/1/kind", "one of"},
        {"misspelt member", R"("cardExplanation": "w")", R"("cardExplanaton": "w")", "/templates/0/cardExplanaton",
         "is not one"},
        {"member of another kind", R"("cardExplanation": "w")", R"("cardExplanation": "w", "freezeAll": true)",
         "/templates/0/freezeAll", "is not one"},
        {"negative override", R"("unit": "Warrior")", R"("unit": "Warrior", "numberOverride": -1)",
         "/templates/0/numberOverride", "from 0"},
        {"unknown type", R"("type": "Spell")", R"("type": "Magic")", "/cards/1/type", "one of"},
        // The first card is a new player's whole deck, rolled with a six-faced die.
        {"first card beyond the starting die", R"("cardExplanation": "w")",
         R"("cardExplanation": "w", "constraint": {"minValue": 7})", "/cards/0/template",
         "the starting die (faces 1 to 6) can play"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so edits do not pile up.
        std::string text = kValidCatalogue;
        const size_t at = text.find(c.from);
        // Guards the cases themselves: a piece that no longer occurs in the base text would leave
        // nothing to replace. The assertion ends the whole test, not just this case.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            // Units and animators are the shipped ones, so names such as Warrior, Arrow and
            // CanonBall are judged against real content, and only the catalogue text is varied.
            content::LoadCards(content::Node::Parse(text, "cards.json"), ShippedUnits(), Animators());
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError& e) {
            EXPECT_EQ(e.file(), "cards.json");
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.expected().find(c.reason), std::string::npos) << e.what();
        }
    }
    // The counterpart of the cases: the unedited text must load, or they could be refused for a
    // fault in the base text instead of the one they name.
    EXPECT_NO_THROW(content::LoadCards(content::Node::Parse(kValidCatalogue, "cards.json"), ShippedUnits(), Animators()));
}

TEST(CardsLoaderTest, AnEntryTakesItsTemplatesWordingAndConstraintUnlessItHasItsOwn) {
    std::string text = kValidCatalogue;
    const std::string own = R"("name": "Warriors", "type": "Unit", "template": "W")";
    // The searched piece stops before the closing brace of the first entry, so the added members
    // land inside that entry. The second entry stays untouched and shows the fallback to its
    // template.
    text.replace(text.find(own), own.size(), own + R"(, "cardExplanation": "own", "constraint": {"maxValue": 3})");
    const content::CardsContent cards =
        content::LoadCards(content::Node::Parse(text, "cards.json"), ShippedUnits(), Animators());
    ASSERT_EQ(cards.cards.size(), 2u);
    EXPECT_EQ(cards.cards[0].templateName, "W");
    EXPECT_EQ(cards.cards[0].cardExplanation, "own");
    EXPECT_EQ(cards.cards[0].constraint.maxValue, 3);
    EXPECT_EQ(cards.cards[1].type, CardType::Spell);
    EXPECT_EQ(cards.cards[1].cardExplanation, "c") << "the template's";
    EXPECT_TRUE(cards.cards[1].constraint.evenOnly) << "the template's";
    // The sprites are stored by the numeric value of CardType, so the "Spell" key of the text must
    // end up at that index whatever its place in the JSON.
    EXPECT_EQ(cards.typeSprites[static_cast<size_t>(CardType::Spell)], "s");

    const content::CardTemplateDef* cannon = cards.FindTemplate("C");
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->canonBall, ShippedUnits().canonBall) << "no ball named: the cannon ball role's";
    EXPECT_EQ(cards.FindTemplate("W")->unit, "Warrior");
    // The catalogue text names no animator; the loader finds the controller "card" among those
    // passed in.
    EXPECT_EQ(cards.animator->name(), "card");
}

// The spots lie at z -1 and the background at -0.5, which is farther from a camera on the negative
// side. As with the catalogue, the cases search this text for exact pieces.
constexpr const char* kValidLayout = R"({
  "spots": [{"position": [-9, -29, -1], "left": true}, {"position": [-3, -29, -1], "left": true},
            {"position": [3, -29, -1], "left": false}, {"position": [9, -29, -1], "left": false}],
  "background": {"position": [0, 0, -0.5], "size": [100, 100]}})";

TEST(CardsLoaderTest, RefusesALayoutWhoseSpotsTheFingerCouldNotReach) {
    // Edits hit the first match only: "left": true} occurs in the first two spots, and the tilt
    // lands in spot 0, as the path says. Moving the background to z -1 puts it level with the
    // spots, which is refused too: behind means strictly behind. The three-spots case removes the
    // comma along with the last spot, so the text remains valid JSON and the count is what fails.
    const Bad cases[] = {
        {"three spots", R"(, {"position": [9, -29, -1], "left": false})", "", "/spots", "at least 4"},
        {"background in front", R"([0, 0, -0.5])", R"([0, 0, -1])", "/background/position", "behind every spot"},
        {"spot without area", R"("spots")", R"("spotSize": [0, 8], "spots")", "/spotSize/0", "from 0.01"},
        {"misspelt member", R"("left": true})", R"("left": true, "tilt": 3})", "/spots/0/tilt", "is not one"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = kValidLayout;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            content::LoadCardsLayout(content::Node::Parse(text, "battlefield_cards.json"));
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.expected().find(c.reason), std::string::npos) << e.what();
        }
    }
    // The loader's message asks for at least 4 spots; the shipped layout is held to exactly 4.
    EXPECT_EQ(ShippedLayout().spots.size(), 4u);
}

// Builds a small scene with the shipped cards and layout through scenes::AddCards, with just a
// game manager, a touch manager and a camera around them, so that tests can go from world points
// to screen points and back through the ray.
class CardsSetupTest : public ::testing::Test {
protected:
    CardsSetupTest() {
        // Written before the scene is loaded, so its objects find the value in the store from the
        // start.
        e.prefs().Set("FirstTimePlaying", 1);
        assets.cards = testing_support::ShippedAssets().cards;
        content.cardLayout = std::make_shared<const content::CardsLayout>(ShippedLayout());
        // make_shared copies content, so the layout must be set in the line before; a later change
        // to the member content would not reach the assets given to the scene.
        assets.content = std::make_shared<const content::GameContent>(content);
        // Registering only stores the builder. It captures this and fills the fixture's pointers
        // when the scene is loaded, so none of them may be used before that.
        e.scenes().Register("Cards", [this](Scene& scene) {
            gameManager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
            touch = &scene.CreateObject("TouchManager").AddComponent<TouchManager>();
            camera = &scene.CreateObject("Camera").AddComponent<Camera>();
            camera->isMain = true;
            // The camera sits at z -70 and the spots at about z -1, so of two things on one ray
            // the one with the smaller z is met first.
            camera->transform().SetPosition({0, -5, -70});
            scenes::BattleParts parts;
            parts.gameManager = gameManager;
            scenes::AddCards(scene, assets, parts);
            // AddCards leaves the deck it made in parts, which is local to this builder, so the
            // pointer is copied out after the call.
            deck = parts.deck;
        });
        e.scenes().LoadNow("Cards");
        e.Step();
    }
    Vector2 ScreenPoint(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Goes the finger's way: a screen point becomes a camera ray, and the object that the ray hits
    // is returned, or null when it hits nothing.
    GameObject* HitAt(Vector2 screen) const {
        auto hit = Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}));
        return hit ? &hit->gameObject() : nullptr;
    }

    // Declared first, so the engine is built before the constructor body uses it and is destroyed
    // after the content and assets below.
    Engine e;
    content::GameContent content = testing_support::ShippedLooks();
    scenes::SceneAssets assets;
    // These four pointers do not own anything; the objects belong to the loaded scene.
    GameManager* gameManager = nullptr;
    TouchManager* touch = nullptr;
    Camera* camera = nullptr;
    DeckManager* deck = nullptr;
};

TEST_F(CardsSetupTest, SpotsInFillOrderOnTheirLayerWithTheBackgroundBehind) {
    // The game manager must hold the very catalogue from the assets, not one of its own.
    EXPECT_EQ(gameManager->_cardData, assets.cards);
    ASSERT_EQ(deck->worldCardPosition.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const WorlCardSpotController& spot = *deck->worldCardPosition[i];
        const content::CardSpotLayout& authored = content.cardLayout->spots[i];
        EXPECT_EQ(spot.transform().position(), authored.position);
        EXPECT_EQ(spot.left, authored.left);
        EXPECT_EQ(spot.gameObject().layer, TouchManager::kCardSpotLayer);
        // The background lies on the same ray, behind the spot, so this also shows that the nearer
        // spot wins.
        EXPECT_EQ(HitAt(ScreenPoint(spot.transform().position())), &spot.gameObject()) << "spot " << i;
    }
    // Between two spots, and far above them, the finger meets the background.
    const Vector3 gap = (deck->worldCardPosition[0]->transform().position() +
                         deck->worldCardPosition[1]->transform().position()) * 0.5f;
    for (Vector3 at : {gap, Vector3{0, 10, -1}}) {
        GameObject* hit = HitAt(ScreenPoint(at));
        // A ray into the void returns null; stop before asking the hit for its component.
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit->GetComponent<WorldCardBackgroundController>(), nullptr);
        // The layer is what sets a spot apart from the background here, so the background must not
        // share it.
        EXPECT_NE(hit->layer, TouchManager::kCardSpotLayer);
    }
}

TEST_F(CardsSetupTest, PointerMovingOverASpotSelectsItAndOverTheBackgroundClearsIt) {
    deck->LoadDeck();
    deck->Init();
    for (int i = 0; i < 30; ++i) e.Step();
    const WorlCardSpotController& spot = *deck->worldCardPosition[2];
    const Vector2 over = ScreenPoint(spot.transform().position());
    // The move is only queued; the step that follows delivers it, so the selection can be checked
    // only after that step.
    e.input().QueuePointerMove(over.x, over.y);
    e.Step();
    // Needed for the last check of the test as well: without a selection first, an empty one at
    // the end would prove nothing.
    EXPECT_EQ(touch->CardSelected.get(), &spot);
    const Vector2 away = ScreenPoint({0, 10, -1});
    e.input().QueuePointerMove(away.x, away.y);
    e.Step();
    EXPECT_FALSE(touch->CardSelected);
}

using CardsDumpTest = CardsFixture;

TEST_F(CardsDumpTest, DeckPilesAndSpotsByCardName) {
    // The deck has to be saved before Build, so that it is there when the fixture is set up. Names
    // are parted by colons, which is why the loader refuses a card name with ':' in it. Five cards
    // for four spots leave exactly one in the pile.
    SaveDeck("C0:C1:C2:C3:C4");
    Build();
    deck->Init();
    Run(1);
    std::vector<app::DumpSection> sections;
    app::AddCardsSections(sections);
    app::Json dump;
    // The sections are callables that write into the same JSON object one after another, each
    // adding its part of the dump.
    for (const auto& section : sections) section(dump);

    EXPECT_EQ(dump["DeckManager"]["playerDeck"], app::Json::parse(R"(["C0", "C1", "C2", "C3", "C4"])"));
    // Of the five cards four lie on the spots, so 5 - 4 = 1 remains, while the player's deck above
    // still lists all five.
    ASSERT_EQ(dump["DeckManager"]["deckRemaining"].size(), 1u);
    EXPECT_TRUE(dump["DeckManager"]["cardUsed"].empty());
    const app::Json& spotsJson = dump["WorlCardSpotController"];
    ASSERT_EQ(spotsJson.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(spotsJson[i]["name"], "CardSpot" + std::to_string(i));
        // The dump is compared with the live card on the same spot, not with fixed names, so the
        // check holds whatever order the cards were dealt in.
        EXPECT_EQ(spotsJson[i]["linkedCard"], Spot(static_cast<int>(i)).linkedCard->gameObject().name);
        EXPECT_EQ(spotsJson[i]["isOccupied"], true);
        EXPECT_TRUE(spotsJson[i]["constraintText"].is_null()) << "free cards show no label";
    }
}

}  // namespace
