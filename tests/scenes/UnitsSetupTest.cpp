// The battle scene's units side as the scene builder sets it up, over the real content.
#include <gtest/gtest.h>

#include "engine/nav/NavField.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/UnitsManager.h"
#include "scenes/UnitsSetup.h"
#include "support/Session.h"

using namespace engine;
using namespace game;

namespace {

// Starts whole game sessions and inspects the managers found in the battle scene, then feeds
// faulty spawn lines to the script runner. The setup tests reach the managers through TryInstance,
// which has something to return once Start has loaded the scene. Some checks hold right after
// Start, while others need a first frame. The waves are compared with the content they were made
// from, both on a first start and after a reload.
TEST(UnitsSetupTest, TheWorldObjectTurnsLocalGroundPointsOntoTheBattlefieldPlane) {
    auto session = testing_support::MakeSession();
    session->Start();
    UnitsManager* units = UnitsManager::TryInstance();
    ASSERT_TRUE(units && units->world);
    // Local x stays x and local z becomes world y, so (3, 0, -7) lands on (3, -7, 0); the
    // tolerance allows for float rounding in the transform.
    const Vector3 mapped = units->world->transform().TransformPoint({3, 0, -7});
    EXPECT_NEAR(mapped.x, 3, 1e-5);
    EXPECT_NEAR(mapped.y, -7, 1e-5);
    EXPECT_NEAR(mapped.z, 0, 1e-5);

    auto* root = dynamic_cast<MainSceneManager*>(SceneContextManager::TryInstance());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->_unitsManager.get(), units) << "the scene root reaches the units manager";
    EXPECT_TRUE(units->warriorTemplate && units->archerTemplate && units->fxSpawnUnit);
    EXPECT_TRUE(NavField::FindActive(session->engine().world()));
    // The bases and the coin counter are checked only after this frame; the checks above need just
    // the loaded scene.
    session->RunFrames(1);
    EXPECT_TRUE(units->myBase && units->enemyBase) << "the scene root's start-up made the bases";
    EXPECT_TRUE(CurrencyDisplay::TryInstance()) << "the coin counter is up on its first frame";
}

TEST(UnitsSetupTest, EachLoadPlaysAFreshCopyOfTheSavedLevelsWavesSharedWithTheGameManager) {
    struct Case {
        int levelToPlay;
        // The index in levelsWaves whose waves are expected for that saved number.
        size_t level;
    };
    // A number inside the list picks its own level; one outside it, 99 or -3, falls back to level
    // 0 and not to the nearest level.
    const Case cases[] = {{4, 4}, {0, 0}, {99, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelToPlay);
        auto session = testing_support::MakeSession();
        // Has to come before Start, because the waves are already chosen when Start returns.
        session->engine().prefs().Set("LevelToPlay", c.levelToPlay);
        session->Start();
        UnitsManager* units = UnitsManager::TryInstance();
        ASSERT_TRUE(units && units->waveSettings);
        const content::LevelWaveDef& expected = session->content().waves->levelsWaves[c.level];
        ASSERT_EQ(units->waveSettings->enemyWaves.size(), expected.enemyWaves.size());
        EXPECT_EQ(units->waveSettings->enemyWaves[0].wave[0].unitCount, expected.enemyWaves[0].wave[0].unitCount);
        // The content names a unit type by text, the running waves hold the template, so the name
        // goes through FindUnit before the two are compared.
        EXPECT_EQ(units->waveSettings->enemyWaves[0].wave[0].type,
                  session->assets().units->FindUnit(expected.enemyWaves[0].wave[0].type));
        EXPECT_EQ(units->waveSettings->currencyBoost, expected.currencyBoost);
        // Compares the pointers: the game manager must share this object, not hold an equal copy.
        EXPECT_EQ(GameManager::TryInstance()->_waveDate, units->waveSettings);
    }

    // A reload gets its own copy, and the game-wide manager that survived follows it.
    auto session = testing_support::MakeSession();
    session->Start();
    // Lets the first load play for a while, so the last two checks would notice a wave or spawnId
    // carried over into the second.
    session->RunFrames(60);
    auto first = UnitsManager::TryInstance()->waveSettings;
    session->engine().scenes().LoadNow("MainCard");
    auto second = UnitsManager::TryInstance()->waveSettings;
    EXPECT_NE(first, second);
    EXPECT_EQ(GameManager::TryInstance()->_waveDate, second);
    EXPECT_EQ(second->wave, 1);
    EXPECT_EQ(second->spawnId, 0);
}

// One session serves all the cases, since a refused script must leave it unstarted.
TEST(SpawnCommandTest, BadLinesAreRefusedBeforeAnythingRuns) {
    auto session = testing_support::MakeSession();
    const std::pair<const char*, const char*> cases[] = {
        {"spawn Warrior player", "takes 3 arguments"},
        {"spawn Warrior both 3", "the side is \"player\" or \"enemy\", not \"both\""},
        {"spawn Warrior enemy 0", "\"0\" is not a count from 1 to 500"},
        {"spawn Warrior enemy lots", "is not a count"},
    };
    for (auto [line, mentions] : cases) {
        try {
            testing_support::RunScriptText(*session, std::string("frames 1\n") + line + "\n");
            ADD_FAILURE() << line << " accepted";
        } catch (const app::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test aid"), std::string::npos) << "the usage says what it is for";
            EXPECT_EQ(e.line(), 2);
        }
    }
    EXPECT_FALSE(session->started()) << "nothing ran";

    // This line has the right form and count, but names a base. It stands after the started check,
    // which therefore says nothing about when this error is raised.
    try {
        testing_support::RunScriptText(*session, "frames 1\nspawn PlayerBase player 2\n");
        ADD_FAILURE() << "a base is no fighting unit";
    } catch (const app::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("no fighting unit named \"PlayerBase\" (known: Archer, "), std::string::npos)
            << e.what();
    }
}

}  // namespace
