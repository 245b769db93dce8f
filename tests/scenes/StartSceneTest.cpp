// The start scene: skipped, it loads "Level" on its first frame without showing anything; waiting,
// its start control loads "Level". The game-wide manager it holds survives into "Level".
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "scenes/StartScene.h"
#include "support/ShippedLooks.h"

namespace {

// Opens the start scene in an engine of its own and steps it frame by frame, watching which scene
// is active. Each test calls Open once, which registers a loader for both scene names and loads
// the first; Step then lets the scene act. The "Level" loader makes a single object, so the tests
// need no battle content.
class StartSceneTest : public ::testing::Test {
protected:
    void Open(bool ignoreMenu) {
        e.scenes().Register(game::kStartSceneName, [this, ignoreMenu](engine::Scene& scene) {
            scenes::BuildStartScene(scene, *assets, ignoreMenu);
        });
        e.scenes().Register(game::kLevelSceneName, [](engine::Scene& scene) { scene.CreateObject("Battlefield"); });
        e.scenes().LoadNow(game::kStartSceneName);
    }
    engine::Engine e;
    std::shared_ptr<const scenes::SceneAssets> assets =
        scenes::MakeSceneAssets(std::make_shared<const content::GameContent>(testing_support::ShippedLooks()));
};

TEST_F(StartSceneTest, SkippedItLoadsLevelOnItsFirstFrameShowingNothing) {
    Open(true);
    // Checked before the first Step, so it covers what building the scene made, before "Level"
    // replaces it.
    EXPECT_TRUE(e.world().FindAll<engine::Graphic>().empty());
    e.Step();
    EXPECT_EQ(e.scenes().activeSceneName(), "Level");
    EXPECT_NE(game::GameManager::TryInstance(), nullptr) << "the game-wide manager lives on";
}

TEST_F(StartSceneTest, WaitingItsStartControlLoadsLevel) {
    Open(false);
    // The skipped scene leaves within one frame; two frames without input show that this one
    // stays.
    e.Step();
    e.Step();
    EXPECT_EQ(e.scenes().activeSceneName(), "Start");
    auto* start = e.world().Find("startButton");
    ASSERT_NE(start, nullptr);
    // Aims at the middle of the control's rectangle on screen, so the press takes the pointer's
    // road through the input queue instead of calling the button directly.
    engine::Vector2 at = start->GetComponent<engine::RectTransform>()->screenRect().center();
    // Press and release are both queued before the Step, so one frame sees the whole click and the
    // scene has changed by its end.
    e.input().QueuePointerDown(at.x, at.y);
    e.input().QueuePointerUp(at.x, at.y);
    e.Step();
    EXPECT_EQ(e.scenes().activeSceneName(), "Level");
}

}  // namespace
