// Every screen shape of content/devices.json, played as a player sees it: the battle, the game-over
// screen and the menu are drawn (PNG files a person can look through, in $DICESIEGE_SHAPES_DIR when
// it is set) and measured: once the camera has fitted the battlefield, its frame lies between the
// top bar and the dice bar, and the card spots, the bar's dice and the end screen's and the menu's
// controls lie inside the safe area, clear of one another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraFitterController.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"
#include "game/dice/WorldDieController.h"
#include "support/ShippedContent.h"
#include "support/TempFiles.h"

namespace fs = std::filesystem;
using engine::Rect;

namespace {

// Plays a session by short scripts and compares rectangles in screen pixels. Inside and Overlap
// are the two measures, both forgiving a pixel, while SpotOnScreen and ButtonsNamed bring world
// objects and interface controls into the same pixel space. The test run for each device takes one
// session from battle to game over to menu, so each stage depends on the state the previous one
// left. A separate test turns one device and measures the battle again.
constexpr float kTolerance = 1.0f;  // a pixel of rounding

// Each edge may stick out by up to one pixel: in an area from 0 to 100, a right edge at 101 passes
// and one at 102 fails.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

// Rectangles must share more than a pixel on both axes to count as overlapping. If one ends at x =
// 10, a neighbour starting at 9 is still clear of it, while one starting at 8 overlaps when their
// heights cross too.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - kTolerance && b.x < a.x + a.width - kTolerance && a.y < b.y + b.height - kTolerance &&
           b.y < a.y + a.height - kTolerance;
}

std::string Show(const Rect& r) { return fmt::format("({}, {}, {} x {})", r.x, r.y, r.width, r.height); }

/// A card spot's area on the screen.
Rect SpotOnScreen(const engine::Camera& camera, const game::WorlCardSpotController& spot, engine::Vector2 size) {
    // The position is the middle of the spot and size is in world units, so half the size to
    // either side gives two opposite corners. Both are projected at the spot's own depth, and
    // their difference is the size in pixels.
    const engine::Vector3 c = spot.transform().position();
    const engine::Vector3 a = camera.WorldToScreenPoint({c.x - size.x / 2, c.y - size.y / 2, c.z});
    const engine::Vector3 b = camera.WorldToScreenPoint({c.x + size.x / 2, c.y + size.y / 2, c.z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// The shown buttons named `name`, on the screen.
std::vector<Rect> ButtonsNamed(engine::World& world, const std::string& name) {
    std::vector<Rect> found;
    for (const engine::Button* button : world.FindAll<engine::Button>())
        if (button->gameObject().name == name && button->isActiveAndEnabled())
            found.push_back(button->gameObject().GetComponent<engine::RectTransform>()->screenRect());
    return found;
}

class ScreenShapes : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenShapes, TheBattleEndScreenAndMenuFitTheSafeArea) {
    const std::string device = GetParam();
    testing_support::TempFolder temp("shapes");
    const char* kept = std::getenv("DICESIEGE_SHAPES_DIR");
    // An empty variable counts as unset, and the pictures then go to the temporary folder.
    const fs::path folder = kept && *kept ? fs::path(kept) : temp.path;
    fs::create_directories(folder);

    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    config.screen.device = device;
    app::GameSession session(config);
    const auto& commands = app::ScriptCommands::Standard();
    // Each call continues the same session where the last script stopped. The device is passed as
    // the script's name, so that a script error can tell which screen shape it came from.
    const auto run = [&](const std::string& text) {
        app::RunScript(session, app::Script::Parse(text, device, commands), commands);
    };
    engine::Engine& engine = session.engine();
    // Read once for all three stages, which holds because this test never turns the device.
    const Rect safe = engine.screen().safeArea;

    // The battle, once the view has settled and the dice have taken their places.
    run(fmt::format("advance 2\nscreenshot {}\n", (folder / (device + "-battle.png")).string()));
    const auto* fitter = game::CameraFitterController::TryInstance();
    ASSERT_NE(fitter, nullptr);
    // The measurements below only mean something once the fitting has ended, so this checks that
    // two seconds were enough.
    EXPECT_FALSE(fitter->running());
    EXPECT_FALSE(fitter->loadingScreen->activeSelf());
    for (const auto& corner : fitter->objectToFit)
        EXPECT_TRUE(fitter->IsPosInBound(corner->transform().position())) << corner->name;
    const float height = float(engine.screen().size.height);
    // MinHeight and MaxHeight are fractions of the screen height, so multiplying gives pixels:
    // 0.25 on a screen 2000 pixels high is 500.
    EXPECT_GE(fitter->MinHeight * height, safe.y - kTolerance);
    EXPECT_LE(fitter->MaxHeight * height, safe.y + safe.height + kTolerance);

    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector2 spotSize = session.content().cardLayout->spotSize;
    // Collects the spots' areas so that each die can be compared with all of them in the next
    // loop.
    std::vector<Rect> taken;
    for (const auto& spot : game::DeckManager::TryInstance()->worldCardPosition) {
        const Rect area = SpotOnScreen(camera, *spot, spotSize);
        EXPECT_TRUE(Inside(area, safe)) << "spot " << Show(area) << " in " << Show(safe);
        taken.push_back(area);
    }
    for (const auto& die : game::RessourceManager::TryInstance()->dices) {
        const Rect area = die->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(area, safe)) << "die " << Show(area) << " in " << Show(safe);
        // The least width is 4% of the shorter side of the safe area; 1080 by 1920 pixels asks for
        // at least 43.2.
        EXPECT_GE(area.width, 0.04f * std::min(safe.width, safe.height)) << "a die large enough to tap";
        for (const Rect& spot : taken) EXPECT_FALSE(Overlap(area, spot)) << Show(area) << " over " << Show(spot);
    }

    // The game-over screen, once its pop-ins are done.
    run(fmt::format("key d\nadvance 3\nscreenshot {}\n", (folder / (device + "-gameover.png")).string()));
    const std::vector<Rect> retry = ButtonsNamed(engine.world(), "retryButton");
    const std::vector<Rect> menu = ButtonsNamed(engine.world(), "menuButton");
    // Exactly one of each is required, since the checks below read the first entry and a second
    // button would go unmeasured.
    ASSERT_EQ(retry.size(), 1u);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_TRUE(Inside(retry[0], safe)) << Show(retry[0]);
    EXPECT_TRUE(Inside(menu[0], safe)) << Show(menu[0]);
    EXPECT_FALSE(Overlap(retry[0], menu[0]));

    // The menu.
    run(fmt::format("click retryButton\nadvance 1.5\nscreenshot {}\n", (folder / (device + "-menu.png")).string()));
    // The script has just clicked retryButton, and finding one shown playButton confirms that the
    // click led to the menu.
    const std::vector<Rect> play = ButtonsNamed(engine.world(), "playButton");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_TRUE(Inside(play[0], safe)) << Show(play[0]);
    // How many of these are shown is not checked: a name with no visible button is passed over, so
    // only playButton is required here.
    for (const char* name : {"menuTab0", "menuTab1", "dieShopButton0", "unlockButton"}) {
        for (const Rect& control : ButtonsNamed(engine.world(), name)) {
            EXPECT_TRUE(Inside(control, safe)) << name << " " << Show(control);
            EXPECT_FALSE(Overlap(control, play[0])) << name;
        }
    }
    for (const char* picture : {"battle", "gameover", "menu"})
        EXPECT_TRUE(fs::exists(folder / fmt::format("{}-{}.png", device, picture))) << picture;
    session.Quit();
}

TEST(ScreenShapesTest, ARotatedDeviceRefitsTheViewAndKeepsTheWorldDiceOverTheBar) {
    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    config.screen.device = "notched";
    app::GameSession session(config);
    const auto& commands = app::ScriptCommands::Standard();
    // The dump shows the turn: the screen, the safe-area panels and the fitting.
    app::RunScript(session,
                   app::Script::Parse("advance 2\n"
                                      "expect Screen.orientation == \"Portrait\"\n"
                                      "rotate\n"
                                      "advance 2\n"
                                      "expect Screen.size.0 == 2436\n"
                                      "expect Screen.safeArea.0 == 132\n"
                                      "expect SafeArea.ScreensCanvas/SafeArea.anchorMin.0 > 0.05\n"
                                      "expect CameraFitterController.running == false\n"
                                      "expect CameraFitterController.loadingScreen == false\n"
                                      "expect CameraController.fittedSize > 0\n",
                                      "rotate", commands),
                   commands);
    engine::Engine& engine = session.engine();
    // Stops the test if the turn did not happen, because the measurements below would then
    // describe the portrait view.
    ASSERT_EQ(engine.screen().size, (engine::PixelSize{2436, 1125}));
    // Read after the turn, because the safe area changes along with the screen.
    const Rect safe = engine.screen().safeArea;
    const auto* fitter = game::CameraFitterController::TryInstance();
    EXPECT_FALSE(fitter->running());
    // Shows that the camera really was fitted again; a fitter that never started would also report
    // that it is not running.
    EXPECT_GT(fitter->steps(), 0) << "the landscape view had to widen";
    for (const auto& corner : fitter->objectToFit) EXPECT_TRUE(fitter->IsPosInBound(corner->transform().position()));
    const engine::Camera& camera = *engine::Camera::main();
    for (const auto& die : game::RessourceManager::TryInstance()->dices) {
        const Rect bar = die->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(bar, safe)) << Show(bar);
        // A die whose world object is hidden has no position worth comparing, but its place in the
        // bar has already been checked.
        if (!die->worldDie->gameObject().activeSelf()) continue;
        const engine::Vector3 world = camera.WorldToScreenPoint(die->worldDie->transform().position());
        // The middle of the world die must fall within the bar's picture of the same die, here
        // without the pixel of tolerance.
        EXPECT_TRUE(bar.Contains({world.x, world.y})) << "world die at " << world.x << ", " << world.y << " off " << Show(bar);
    }
    session.Quit();
}

// Taken from the shipped device list, so a device added there is tested without a change here.
std::vector<std::string> Devices() {
    std::vector<std::string> names;
    for (const auto& device : testing_support::ShippedContent().devices->devices) names.push_back(device.name);
    return names;
}

// Device names become test names, so they must be unique and use only letters, digits and
// underscores. They also begin the picture file names.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenShapes, ::testing::ValuesIn(Devices()),
                         [](const auto& param) { return param.param; });

}  // namespace
