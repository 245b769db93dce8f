#pragma once
// A small battlefield for the unit tests: the game-wide manager, a scene root whose battle runs,
// the units manager with the two bases, a coin counter, a navigation field and the world object
// (rotated so that its local (x, 0, z) is the world's (x, z, 0)). The unit templates are the real
// ones of content/units.json; tests change a unit's authored values after spawning it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ShippedContent.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavField.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitAttackerController.h"
#include "game/units/UnitsManager.h"
#include "scenes/Kit.h"

namespace units_test {

using namespace engine;
using namespace game;

inline const scenes::UnitTemplates& Templates() { return *testing_support::ShippedAssets().units; }

class UnitsFixture : public ::testing::Test {
protected:
    UnitsFixture() {
        e.prefs().Set("FirstTimePlaying", 1);  // the menu path: the root starts no battle by itself
        e.scenes().Register("Field", [this](Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>();
            root = &scene.CreateObject("Root").AddComponent<MainSceneManager>();
            GameObject& worldObject = scene.CreateObject("World");
            scenes::TurnLikeBattlefield(worldObject.transform());
            manager = &scene.CreateObject("UnitsManager").AddComponent<UnitsManager>();
            manager->world = worldObject;
            manager->baseTemplate = Templates().baseTemplate;
            manager->enemyBaseTemplate = Templates().enemyBaseTemplate;
            scene.CreateObject("NavField").AddComponent<NavField>();
            auto& display = scene.CreateObject("Coins").AddComponent<CurrencyDisplay>();
            display.coinTemplate = std::make_shared<Template>(Template{"Coin", [](GameObject&) {}});
        });
        e.scenes().LoadNow("Field");
        manager->Init();
        e.Step();  // the root's first frame: the battle counts as running
    }

    std::shared_ptr<const Template> Tmpl(const std::string& name) const {
        auto t = Templates().Find(name);
        EXPECT_TRUE(t) << name;
        return t;
    }

    /// A unit of template `name` for a side at world (x, y).
    template <class T = UnitAttackerController>
    T& Spawn(const std::string& name, bool player, float x, float y) {
        UnitRef unit = manager->SpawnUnit(Tmpl(name), Vector2{x, y}, player);
        T* typed = dynamic_cast<T*>(unit.get());
        EXPECT_TRUE(typed) << name;
        return *typed;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Clock::kFixedStep) e.Step();
    }

    static int Coins() { return CurrencyMethods::GetValue(CurrencyType::Coins); }

    Engine e;
    MainSceneManager* root = nullptr;
    UnitsManager* manager = nullptr;
};

}  // namespace units_test
