#pragma once
// A small battlefield for the units manager, the waves and the coins: the game-wide manager, a
// scene root with its battle running, the world object turned as the battle scene turns it, a pool,
// and a units manager whose templates are plain units (health and a coin reward, no fighting), so
// each test decides who dies and when.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitController.h"
#include "game/units/UnitsManager.h"
#include "scenes/Kit.h"

namespace battle_fixture {

inline std::shared_ptr<const engine::Template> PlainUnit(std::string name, int health, int reward = 0) {
    return std::make_shared<const engine::Template>(engine::Template{name, [health, reward](engine::GameObject& o) {
        auto& unit = o.AddComponent<game::UnitController>();
        unit._totalHealth = health;
        unit.rewardEnemyKilled = reward;
        unit.secondsToDisappear = 1.0f;
    }});
}

inline std::shared_ptr<const engine::Template> PlainBase(std::string name, int health, int reward = 0) {
    return std::make_shared<const engine::Template>(engine::Template{name, [health, reward](engine::GameObject& o) {
        auto& base = o.AddComponent<game::UBaseController>();
        base._totalHealth = health;
        base.rewardEnemyKilled = reward;
    }});
}

class BattleFixture : public ::testing::Test {
protected:
    BattleFixture() {
        // Plain units have no coin counter to pay into; the tests read the log book instead.
        e.log().echoErrors = false;
        gameManager = &e.world().CreateObject("GameManager").AddComponent<game::GameManager>();
        root = &e.world().CreateObject("MainSceneManager").AddComponent<game::MainSceneManager>();
        root->gameHasStarted = true;
        engine::GameObject& worldObject = e.world().CreateObject("World");
        scenes::TurnLikeBattlefield(worldObject.transform());
        e.world().CreateObject("Pool").AddComponent<engine::Pool>();
        units = &e.world().CreateObject("UnitsManager").AddComponent<game::UnitsManager>();
        units->world = worldObject;
        units->baseTemplate = PlainBase("PlayerBase", 100);
        units->enemyBaseTemplate = PlainBase("EnemyBase", 100, 7);
        units->warriorTemplate = PlainUnit("Warrior", 10);
        units->archerTemplate = PlainUnit("Archer", 8);
        soldier = PlainUnit("Soldier", 10, 3);
    }

    /// Runs whole frames of the fixed step for about `seconds`.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) e.Step();
    }
    float Now() const { return static_cast<float>(const_cast<engine::Engine&>(e).clock().time()); }
    bool Logged(const std::string& text) const {
        for (const auto& line : const_cast<engine::Engine&>(e).log().lines())
            if (line.text == text) return true;
        return false;
    }
    int CountLogged(const std::string& text) const {
        int n = 0;
        for (const auto& line : const_cast<engine::Engine&>(e).log().lines()) n += line.text == text;
        return n;
    }

    engine::Engine e;
    game::GameManager* gameManager = nullptr;
    game::MainSceneManager* root = nullptr;
    game::UnitsManager* units = nullptr;
    std::shared_ptr<const engine::Template> soldier;
};

}  // namespace battle_fixture
