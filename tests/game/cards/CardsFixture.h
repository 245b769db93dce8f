#pragma once
// A small battlefield for the cards: the game-wide manager holding a catalogue the test chooses,
// a scene root on the menu path (it starts no battle by itself), the touch manager, the units
// manager with plain bases and a coin counter, four card spots (two entering from the left, two from the right) and
// the deck manager. Dice are plain bar dice with a status; each test makes the ones it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavField.h"
#include "engine/ui/Text.h"
#include "game/cards/CardDataList.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TouchManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceStatus.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitController.h"
#include "game/units/UnitsManager.h"
#include "scenes/Kit.h"
#include "support/ShippedContent.h"

namespace cards_test {

using namespace engine;
using namespace game;

inline const scenes::UnitTemplates& UnitTemplatesOfContent() { return *testing_support::ShippedAssets().units; }

/// A template whose object carries a card of kind `Kind` with `constraint`, adjusted by `extra`.
template <class Kind = CardController>
CardTemplate CardOf(std::string name, CardConstraint constraint = {}, std::function<void(Kind&)> extra = {}) {
    return std::make_shared<const Template>(Template{name, [constraint, extra](GameObject& object) {
        Kind& card = object.AddComponent<Kind>();
        card.evenOnly = constraint.evenOnly;
        card.oddOnly = constraint.oddOnly;
        card.maxValue = constraint.maxValue;
        card.minValue = constraint.minValue;
        card.onlyValue = constraint.onlyValue;
        if (extra) extra(card);
    }});
}

inline Card Entry(std::string name, CardTemplate tmpl) {
    Card card;
    card.name = std::move(name);
    card.cardTemplate = std::move(tmpl);
    return card;
}

/// A unit that stands still and never fights: health and nothing else.
inline std::shared_ptr<const Template> StillUnit(std::string name) {
    return std::make_shared<const Template>(Template{name, [](GameObject& o) {
        auto& unit = o.AddComponent<UnitController>();
        unit._totalHealth = 100;
        unit.secondsToDisappear = 1.0f;
    }});
}

inline std::shared_ptr<const Template> StillBase(std::string name) {
    return std::make_shared<const Template>(Template{name, [](GameObject& o) {
        o.AddComponent<UBaseController>()._totalHealth = 1000;
    }});
}

class CardsFixture : public ::testing::Test {
protected:
    /// Spot i rests at (kSpotX[i], -29, -1); the first two take cards in from the left.
    static constexpr float kSpotX[4] = {-10.5f, -3.5f, 3.5f, 10.5f};

    CardsFixture() {
        e.prefs().Set("FirstTimePlaying", 1);
        // Six plain cards: a free one first, as a new player's deck.
        std::vector<Card> cards;
        for (int i = 0; i < 6; ++i) cards.push_back(Entry("C" + std::to_string(i), CardOf("C" + std::to_string(i))));
        SetCatalogue(std::move(cards));
        e.scenes().Register("Cards", [this](Scene& scene) { BuildScene(scene); });
    }

    void SetCatalogue(std::vector<Card> cards) {
        auto list = std::make_shared<CardDataList>();
        list->cards = std::move(cards);
        list->typeSprites = {"frontUnit", "frontSpell", "frontUtility"};
        catalogue = list;
    }
    void SaveDeck(const std::string& text) { e.prefs().Set("DeckParsed", text); }
    std::string SavedDeck() const {
        auto v = const_cast<Engine&>(e).prefs().Get("DeckParsed");
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
    }

    /// Loads the scene and the saved deck, as the scene root's start-up does.
    void Build() {
        e.scenes().LoadNow("Cards");
        units->Init();
        deck->LoadDeck();
        e.Step();  // every component's first frame
    }

    /// A ready bar die showing `value`.
    DiceController& Die(int value, int faces = 6) {
        GameObject& object = e.world().CreateObject("Die" + std::to_string(++_dice));
        auto& status = object.AddComponent<DiceStatus>();
        status.maxValue = faces;
        auto& die = object.AddComponent<DiceController>();
        die.diceStatus = status;
        die.ready = true;
        die.value = value;
        return die;
    }

    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) e.Step();
    }
    double Now() { return e.clock().time(); }
    /// Steps frames until `done` holds (at most `limit` seconds); returns the time it took.
    double TimeUntil(const std::function<bool()>& done, float limit = 5.0f) {
        const double start = Now();
        for (int i = 0; i < static_cast<int>(limit * 60.0f) && !done(); ++i) e.Step();
        EXPECT_TRUE(done()) << "not within " << limit << " s";
        return Now() - start;
    }

    bool Logged(const std::string& part) {
        for (const auto& line : e.log().lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    /// The deck's first card named `name`.
    CardController& DeckCard(const std::string& name) {
        for (const CardRef& card : deck->playerDeck)
            if (card && card->gameObject().name == name) return *card;
        ADD_FAILURE() << "no card " << name << " in the deck";
        return *deck->playerDeck.front();
    }
    /// Puts a card of the deck on a spot by hand, as the deck's deal does.
    CardController& Place(int spot, const std::string& name) {
        CardController& card = DeckCard(name);
        Spot(spot).SetCard(card);
        Spot(spot).ShowCard();
        return card;
    }

    WorlCardSpotController& Spot(int i) { return *spots[static_cast<size_t>(i)]; }
    int OccupiedSpots() {
        return static_cast<int>(std::count_if(spots.begin(), spots.end(), [](auto* s) { return s->isOccupied(); }));
    }
    static std::vector<std::string> Names(const std::vector<CardRef>& pile) {
        std::vector<std::string> names;
        for (const CardRef& c : pile) names.push_back(c ? c->gameObject().name : "<dead>");
        return names;
    }

    /// Every card object of the deck lies in exactly one of the draw pile, a spot and the used pile.
    void ExpectEveryCardInOnePlace() {
        for (const CardRef& card : deck->playerDeck) {
            int places = 0;
            for (const CardRef& c : deck->deckRemaining) places += c.get() == card.get();
            for (const CardRef& c : deck->cardUsed) places += c.get() == card.get();
            for (auto* spot : spots) places += spot->linkedCard.get() == card.get();
            EXPECT_EQ(places, 1) << card->gameObject().name << " at frame " << e.clock().frameCount();
        }
    }

    Engine e;
    std::shared_ptr<const CardDataList> catalogue;
    GameManager* gameManager = nullptr;
    MainSceneManager* root = nullptr;
    TouchManager* touch = nullptr;
    UnitsManager* units = nullptr;
    DeckManager* deck = nullptr;
    GameObject* spawnPoint = nullptr;
    std::vector<WorlCardSpotController*> spots;

private:
    void BuildScene(Scene& scene) {
        gameManager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        gameManager->_cardData = catalogue;
        root = &scene.CreateObject("Root").AddComponent<MainSceneManager>();
        touch = &scene.CreateObject("TouchManager").AddComponent<TouchManager>();

        GameObject& worldObject = scene.CreateObject("World");
        scenes::TurnLikeBattlefield(worldObject.transform());
        scene.CreateObject("NavField").AddComponent<NavField>();
        units = &scene.CreateObject("UnitsManager").AddComponent<UnitsManager>();
        units->world = worldObject;
        units->baseTemplate = StillBase("PlayerBase");
        units->enemyBaseTemplate = StillBase("EnemyBase");
        units->warriorTemplate = UnitTemplatesOfContent().warriorTemplate;
        units->archerTemplate = UnitTemplatesOfContent().archerTemplate;
        units->fxSpawnUnit = UnitTemplatesOfContent().fxSpawnUnit;
        // Killed enemies pay their coins into a counter.
        auto& coins = scene.CreateObject("Coins").AddComponent<CurrencyDisplay>();
        coins.coinTemplate = std::make_shared<Template>(Template{"Coin", [](GameObject&) {}});

        spawnPoint = &scene.CreateObject("cardSpawnPoint");
        spawnPoint->transform().SetPosition({0, -70, 0});
        scenes::TurnLikeBattlefield(spawnPoint->transform());
        deck = &scene.CreateObject("DeckManager").AddComponent<DeckManager>();
        deck->cardSpawnPoint = *spawnPoint;
        spots.clear();
        for (int i = 0; i < 4; ++i) {
            GameObject& object = scene.CreateObject("CardSpot" + std::to_string(i));
            object.transform().SetPosition({kSpotX[i], -29, -1});
            auto& spot = object.AddComponent<WorlCardSpotController>();
            spot.left = i < 2;
            spot.randomRotationRange = 3;
            spot.cardPos = scene.CreateObject("cardPos", &object.transform());
            GameObject& label = scene.CreateObject("ConstraintText", &object.transform());
            spot.constraintText = label.AddComponent<Text>();
            label.SetActive(false);
            deck->worldCardPosition.emplace_back(spot);
            spots.push_back(&spot);
        }
    }

    int _dice = 0;
};

}  // namespace cards_test
