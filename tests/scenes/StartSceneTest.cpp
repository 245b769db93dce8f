// The start scene: skipped, it loads "Level" on its first frame without showing anything; waiting,
// its start control loads "Level". The game-wide manager it holds survives into "Level".
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "scenes/StartScene.h"

namespace {

class StartSceneTest : public ::testing::Test {
protected:
    void Open(bool ignoreMenu) {
        e.scenes().Register(scenes::kStartScene, [this, ignoreMenu](engine::Scene& scene) {
            scenes::BuildStartScene(scene, content, ignoreMenu);
        });
        e.scenes().Register(scenes::kLevelScene, [](engine::Scene& scene) { scene.CreateObject("Battlefield"); });
        e.scenes().LoadNow(scenes::kStartScene);
    }
    engine::Engine e;
    content::GameContent content;
};

TEST_F(StartSceneTest, SkippedItLoadsLevelOnItsFirstFrameShowingNothing) {
    Open(true);
    EXPECT_TRUE(e.world().FindAll<engine::Graphic>().empty());
    e.Step();
    EXPECT_EQ(e.scenes().activeSceneName(), "Level");
    EXPECT_NE(game::GameManager::TryInstance(), nullptr) << "the game-wide manager lives on";
}

TEST_F(StartSceneTest, WaitingItsStartControlLoadsLevel) {
    Open(false);
    e.Step();
    e.Step();
    EXPECT_EQ(e.scenes().activeSceneName(), "Start");
    auto* start = e.world().Find("startButton");
    ASSERT_NE(start, nullptr);
    engine::Vector2 at = start->GetComponent<engine::RectTransform>()->screenRect().center();
    e.input().QueuePointerDown(at.x, at.y);
    e.input().QueuePointerUp(at.x, at.y);
    e.Step();
    EXPECT_EQ(e.scenes().activeSceneName(), "Level");
}

}  // namespace
