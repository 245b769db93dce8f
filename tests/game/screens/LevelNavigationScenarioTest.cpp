// The whole loop through the real game, headless: lose a battle, retry, win the next one, go on to
// the next level (level_navigation.script beside this file). It runs once the game's battle scene
// holds the screens, and says so when it does not.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/flow/UIManager.h"
#include "support/Session.h"

namespace {

TEST(LevelNavigationScenario, LoseRetryWinNext) {
    {
        auto probe = testing_support::MakeSession();
        probe->Start();
        if (!game::UIManager::TryInstance()) GTEST_SKIP() << "the battle scene does not hold the screens yet";
    }
    // A fresh session, so that the script's save data is in place before the game starts.
    auto session = testing_support::MakeSession();
    const auto file = std::filesystem::path(DICESIEGE_TESTS_DIR) / "game" / "screens" / "level_navigation.script";
    const auto& commands = app::ScriptCommands::Standard();
    try {
        app::RunScript(*session, app::Script::Load(file.string(), commands), commands);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
}

}  // namespace
