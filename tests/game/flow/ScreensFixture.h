#pragma once
// A battle scene with the real screens and only what they talk to: the game-wide manager with a
// catalogue, the scene root, a units manager holding three waves (no bases, no units), and a deck.
// The scene root holds the screens, so its start-up initialises them before it subscribes its own
// answers, as in the game, after every reload. Controls are clicked by name, at their place on the screen,
// through the engine's pointer events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardController.h"
#include "game/cards/DeckManager.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/UIManager.h"
#include "game/units/UnitsManager.h"
#include "scenes/ScreensSetup.h"
#include "support/ShippedLooks.h"

namespace screens_fixture {

/// Three waves of two, four and one steps.
inline std::shared_ptr<game::EmenyWaveSettings> ThreeWaves() {
    auto waves = std::make_shared<game::EmenyWaveSettings>();
    for (size_t steps : {2u, 4u, 1u}) waves->enemyWaves.push_back({std::vector<game::EnemySpawn>(steps), 0});
    return waves;
}

class ScreensFixture : public ::testing::Test {
protected:
    /// Loads the battle scene of a catalogue of `levels` levels with a deck of `deckSize` cards.
    void Build(int levels = 10, int deckSize = 1) {
        e.log().echoErrors = false;
        auto catalog = std::make_shared<game::LevelDataList>();
        catalog->listLevels.resize(static_cast<size_t>(levels));
        e.scenes().Register("MainCard", [this, catalog, deckSize](engine::Scene& scene) {
            if (!game::GameManager::TryInstance())
                scene.CreateObject("GameManager").AddComponent<game::GameManager>()._LevelManager = catalog;
            scenes::BattleParts parts;
            parts.root = &scene.CreateObject("MainSceneManager").AddComponent<game::MainSceneManager>();
            parts.units = &scene.CreateObject("UnitsManager").AddComponent<game::UnitsManager>();
            parts.units->waveSettings = ThreeWaves();
            auto& deck = scene.CreateObject("DeckManager").AddComponent<game::DeckManager>();
            for (int i = 0; i < deckSize; ++i)
                deck.playerDeck.emplace_back(&scene.CreateObject("Card").AddComponent<game::CardController>());
            scenes::AddScreens(scene, *assets, parts);
            parts.root->_uiManager = parts.ui;
        });
        e.scenes().LoadNow("MainCard");
        e.Step();
    }

    game::UIManager& ui() { return *game::UIManager::TryInstance(); }
    game::MainSceneManager& root() {
        return *dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance());
    }
    game::UnitsManager& units() { return *game::UnitsManager::TryInstance(); }
    int Coins() { return game::CurrencyMethods::GetValue(game::CurrencyType::Coins); }
    int Loads() { return e.scenes().loadCount(); }

    /// The shown button of that name, or nullptr.
    engine::Button* ShownButton(const std::string& name) {
        for (engine::Button* b : e.world().FindAll<engine::Button>())
            if (b->gameObject().name == name && b->isActiveAndEnabled()) return b;
        return nullptr;
    }
    /// Presses and releases at the button's centre and runs the frame that delivers it.
    void Click(const std::string& name) {
        engine::Button* button = ShownButton(name);
        ASSERT_NE(button, nullptr) << name << " is not shown";
        engine::Vector2 at = button->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
        e.input().QueuePointerDown(at.x, at.y);
        e.input().QueuePointerUp(at.x, at.y);
        e.Step();
    }
    bool Shown(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); }

    engine::Engine e;
    std::shared_ptr<const scenes::SceneAssets> assets =
        scenes::MakeSceneAssets(std::make_shared<const content::GameContent>(testing_support::ShippedLooks()));
};

}  // namespace screens_fixture
