#pragma once
// A battle scene put together from the game's own set-ups (units, dice, cards, touch and tutorial,
// over the real content) with a main camera that sees the card spots above the dice bar. The scene
// root takes the menu path, so nothing starts by itself: StartBattle readies the dice, deals the
// chosen deck and, when asked, starts the enemy waves. The finger is driven through the engine's
// queued pointer events at the screen places of the dice and spots, as a player's would be.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardController.h"
#include "game/cards/DeckManager.h"
#include "game/cards/TouchManager.h"
#include "game/cards/TutorialController.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"
#include "game/dice/WorldDieController.h"
#include "game/economy/CurrenciesManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/UnitsManager.h"
#include "scenes/CardsSetup.h"
#include "scenes/DiceSetup.h"
#include "scenes/TouchSetup.h"
#include "scenes/UnitsSetup.h"
#include "support/ShippedContent.h"
#include "support/ShopSlots.h"

namespace touch_test {

using engine::Vector2;
using engine::Vector3;

inline const scenes::SceneAssets& Assets() { return testing_support::ShippedAssets(); }
inline const content::GameContent& Content() { return testing_support::ShippedContent(); }

inline engine::EngineConfig Seeded(std::uint32_t seed) {
    engine::EngineConfig config;
    config.seed = seed;
    return config;
}

class TouchBattle : public ::testing::Test {
protected:
    explicit TouchBattle(std::uint32_t seed = 1) : e(Seeded(seed)) {}
    ~TouchBattle() override = default;

    /// The camera sees the battlefield from y = -36 to y = 50 with the spots (y = -29) just above
    /// the dice bar.
    static constexpr Vector3 kCameraPosition{0.0f, -6.5f, -75.0f};

    struct Setup {
        /// The saved deck (card names joined by ':').
        std::string deck = "Warriors";
        /// The shop slots' face counts; 0 locks a die.
        std::vector<int> faceCounts{6, 0, 0, 0, 0};
        bool waves = false;
    };

    /// Builds the scene and starts a battle: dice recharging, first cards dealt over 0.6 s.
    void StartBattle() { StartBattle(Setup{}); }
    void StartBattle(const Setup& setup) {
        e.prefs().Set("FirstTimePlaying", 1);
        e.prefs().Set("DeckParsed", setup.deck);
        for (size_t i = 0; i < setup.faceCounts.size(); ++i)
            e.prefs().Set("amountDiceList_" + std::to_string(i), setup.faceCounts[i]);
        e.scenes().Register("Battle", [](engine::Scene& scene) { BuildScene(scene); });
        e.scenes().LoadNow("Battle");
        bar = game::RessourceManager::Instance();
        deck = game::DeckManager::Instance();
        touch = game::TouchManager::Instance();
        tutorial = game::TutorialController::Instance();
        units = game::UnitsManager::Instance();
        Step();  // the scene root's first frame: both bases stand
        // What the scene root's battle start does, for whatever it does not do yet.
        if (bar->diceStatus().empty()) bar->InitDice();
        if (deck->playerDeck.empty()) deck->LoadDeck();
        if (deck->deckRemaining.empty() && deck->cardUsed.empty() && !AnySpotOccupied()) deck->Init();
        if (setup.waves) units->StartBattle();
        Seconds(1.0f);  // the cards are dealt and face up, the first die has rolled
    }

    static void BuildScene(engine::Scene& scene) {
        const content::GameContent& content = Content();
        auto& camera = scene.CreateObject("MainCamera").AddComponent<engine::Camera>();
        camera.isMain = true;
        camera.transform().SetLocalPosition(kCameraPosition);
        auto& gm = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
        gm._LevelManager = content.levels;
        gm.CurrenciesData[game::CurrencyType::Coins] = {"coin"};
        auto& root = scene.CreateObject("MainSceneManager").AddComponent<game::MainSceneManager>();
        scene.CreateObject("CurrenciesManager").AddComponent<game::CurrenciesManager>();
        scenes::BattleParts parts;
        parts.gameManager = &gm;
        parts.root = &root;
        scenes::AddTouch(scene, Assets(), parts);
        scenes::AddUnits(scene, Assets(), parts);
        scenes::AddDice(scene, Assets(), parts);
        scenes::AddCards(scene, Assets(), parts);
        root._unitsManager = parts.units;  // the rest of the start-up is the fixture's, below
        testing_support::AddShopSlots(scene, root);
    }

    bool AnySpotOccupied() const {
        for (const auto& spot : deck->worldCardPosition)
            if (spot && spot->isOccupied()) return true;
        return false;
    }

    // --- time ---------------------------------------------------------------------------------
    /// One frame; every frame of a test goes through here.
    void Step() {
        e.Step();
        AfterFrame();
    }
    /// Called after every frame (checks that must hold all the time).
    virtual void AfterFrame() {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
    double Now() { return e.clock().time(); }

    // --- the finger ---------------------------------------------------------------------------
    game::DiceController& Die(int i) { return *bar->dices.at(static_cast<size_t>(i)); }
    game::WorlCardSpotController& Spot(int i) { return *deck->worldCardPosition.at(static_cast<size_t>(i)); }
    /// The spot whose card is named `name` (the deck names card objects after their catalogue entry).
    game::WorlCardSpotController& SpotOf(const std::string& name) {
        for (const auto& spot : deck->worldCardPosition)
            if (spot->linkedCard && spot->linkedCard->gameObject().name == name) return *spot;
        ADD_FAILURE() << "no spot holds " << name;
        return Spot(0);
    }
    game::CardController& CardNamed(const std::string& name) { return *SpotOf(name).linkedCard; }

    Vector2 DiePoint(int i) { return Die(i).gameObject().GetComponent<engine::RectTransform>()->screenRect().center(); }
    Vector2 SpotPoint(const game::WorlCardSpotController& spot) {
        Vector3 p = engine::Camera::main()->WorldToScreenPoint(spot.transform().position());
        return {p.x, p.y};
    }
    /// Off the spots and the dice bar: over the background.
    static constexpr Vector2 kBackgroundPoint{270.0f, 600.0f};

    void Down(Vector2 p) {
        e.input().QueuePointerDown(p.x, p.y);
        Step();
    }
    void Up(Vector2 p) {
        e.input().QueuePointerUp(p.x, p.y);
        Step();
    }
    void Move(Vector2 p) {
        e.input().QueuePointerMove(p.x, p.y);
        Step();
    }
    /// Pressed and let go without moving: the die stays selected.
    void PressAndRelease(int die) {
        Down(DiePoint(die));
        Up(DiePoint(die));
    }
    void Tap(const game::WorlCardSpotController& spot) {
        Down(SpotPoint(spot));
        Up(SpotPoint(spot));
    }
    /// Press on the die, five moves to the target, release there.
    void Drag(int die, Vector2 to) {
        const Vector2 from = DiePoint(die);
        Down(from);
        for (int step = 1; step <= 5; ++step) Move(from + (to - from) * (static_cast<float>(step) / 5.0f));
        Up(to);
    }

    /// Makes die i ready with `value` (waiting for its roll first).
    void ReadyWith(int i, int value) {
        for (int f = 0; f < 60 * 30 && !Die(i).ready; ++f) Step();
        ASSERT_TRUE(Die(i).ready) << "die " << i << " never rolled";
        Die(i).value = value;
    }

    static float Scale(const game::CardController& card) { return card.transform().localScale().x; }

    engine::Engine e;
    game::RessourceManager* bar = nullptr;
    game::DeckManager* deck = nullptr;
    game::TouchManager* touch = nullptr;
    game::TutorialController* tutorial = nullptr;
    game::UnitsManager* units = nullptr;
};

}  // namespace touch_test
