#pragma once
// A battle scene that holds only the dice: the dice bar and the world dice as the battle scene
// sets them up (from the real dice.json and looks), the touch manager they talk to, and a main camera
// looking at the battlefield from z = -20.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/DiceLoader.h"
#include "content/GameContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Camera.h"
#include "game/cards/TouchManager.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceStatus.h"
#include "game/dice/RessourceManager.h"
#include "game/dice/WorldDieController.h"
#include "scenes/DiceSetup.h"
#include "support/ShippedLooks.h"
#include "support/ShopSlots.h"

namespace dice_test {

inline const scenes::SceneAssets& DiceOnlyAssets() {
    static const auto assets = scenes::MakeSceneAssets([] {
        auto c = std::make_shared<content::GameContent>(testing_support::ShippedLooks());
        c->dice = std::make_shared<const content::DiceContent>(content::LoadDice(c->folder));
        return std::shared_ptr<const content::GameContent>(std::move(c));
    }());
    return *assets;
}

class DiceScene : public ::testing::Test {
protected:
    static constexpr float kCameraZ = -20.0f;

    /// Saves `faceCounts` as the shop's slots (none: a fresh install) and builds the scene.
    void Build(const std::vector<int>& faceCounts = {}) {
        for (size_t i = 0; i < faceCounts.size(); ++i)
            e.prefs().Set("amountDiceList_" + std::to_string(i), faceCounts[i]);
        e.scenes().Register("Dice", [](engine::Scene& scene) {
            auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
            camera.isMain = true;
            camera.transform().SetLocalPosition({0.0f, 0.0f, kCameraZ});
            scenes::BattleParts parts;
            parts.touch = &scene.CreateObject("TouchManager").AddComponent<game::TouchManager>();
            // The scene root only leads the bar to the shop, whose slots it reads at battle start.
            auto& root = scene.CreateObject("MainSceneManager").AddComponent<game::MainSceneManager>();
            testing_support::AddShopSlots(scene, root);
            scenes::AddDice(scene, DiceOnlyAssets(), parts);
        });
        e.scenes().LoadNow("Dice");
        bar = game::RessourceManager::Instance();
        touch = game::TouchManager::Instance();
    }
    /// Builds the scene and starts a battle's dice with a base cooldown of 5 s.
    void Start(const std::vector<int>& faceCounts = {}) {
        Build(faceCounts);
        bar->diceCooldown = 5.0f;
        bar->InitDice();
    }

    game::DiceController& Die(int i) { return *bar->dices.at(static_cast<size_t>(i)); }
    game::WorldDieController& World(int i) { return *Die(i).worldDie; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Step();
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
    /// Frames until die i is ready (at most `limit`), in seconds.
    float SecondsUntilReady(int i, int limit = 2000) {
        for (int f = 1; f <= limit; ++f) {
            e.Step();
            if (Die(i).ready) return static_cast<float>(f) / 60.0f;
        }
        return -1.0f;
    }
    int Saved(const std::string& key) { return engine::Prefs::GetInt(key, 0); }

    engine::Engine e;
    game::RessourceManager* bar = nullptr;
    game::TouchManager* touch = nullptr;
};

}  // namespace dice_test
