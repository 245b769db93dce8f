// The script's `click NAME`: a tap at the button's place through the pointer events, and an error
// naming the button and why when no player could tap it.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/flow/UIManager.h"
#include "scenes/ScreensSetup.h"
#include "support/Session.h"

namespace {

class ClickCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = testing_support::MakeSession();
        session->engine().log().echoErrors = false;
        const scenes::SceneAssets& assets = session->assets();
        session->engine().scenes().Register("Screens", [&assets](engine::Scene& scene) {
            scenes::BattleParts parts;
            scenes::AddScreens(scene, assets, parts);
        });
        Run("load Screens\nframes 1\n");
    }
    void Run(const std::string& text) { testing_support::RunScriptText(*session, text, "click.script"); }
    /// The error a script line stops with, or "" when it runs.
    std::string ErrorOf(const std::string& line) {
        try {
            Run(line);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    game::UIManager& ui() { return *game::UIManager::TryInstance(); }

    std::unique_ptr<app::GameSession> session;
};

TEST_F(ClickCommandTest, TapsTheShownButtonAtTheNextFrame) {
    Run("click playButton\n");
    EXPECT_TRUE(ui().MenuUI->activeSelf()) << "delivered with the next frame, like a key press";
    Run("frames 1\n");
    EXPECT_FALSE(ui().MenuUI->activeSelf());
    EXPECT_TRUE(ui().GameUI->activeSelf());

    // One name on two screens: the shown one is tapped.
    ui().GameOverUI->SetActive(true);
    Run("click menuButton\nframes 1\n");
    EXPECT_TRUE(ui().MenuUI->activeSelf());
    EXPECT_FALSE(ui().GameOverUI->activeSelf());
}

TEST_F(ClickCommandTest, RefusesWhatNoPlayerCouldTapNamingTheButtonAndWhy) {
    ui().playButton->interactable = false;
    ui().GameOverUI->SetActive(true);  // under the menu, which is drawn over it
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"click nowhere\n", "click.script:1: there is no button named \"nowhere\""},
        {"click nextButton\n",
         "click.script:1: there is no visible, interactable button named \"nextButton\" (the button is hidden)"},
        {"click playButton\n",
         "click.script:1: there is no visible, interactable button named \"playButton\" (the button is not "
         "interactable)"},
        {"click retryButton\n",
         "click.script:1: there is no visible, interactable button named \"retryButton\" (the button is covered by "
         "\"unlockButton\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.line), c.error) << c.line;
}

}  // namespace
