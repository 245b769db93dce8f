// One manager per class: registration, refusal of a second one, lookups before and after a load.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/cards/TouchManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/Timer.h"

using namespace engine;
using namespace game;

namespace {

// Creates singleton components in a bare engine and looks at what their static Instance() returns
// and what lands in the log. The cases cover a refused duplicate, lookups before an instance
// exists, and a scene with managers loaded twice. Each test owns its Engine, and that engine's log
// is the evidence for refusals and failed lookups, counted by exact text at error level. The
// removal of a duplicate and the requested reload are checked after a Step.
int ErrorsSaying(Engine& e, const std::string& text) {
    int n = 0;
    for (auto& line : e.log().lines()) n += line.level == LogLevel::Error && line.text == text;
    return n;
}

class Extending : public SingletonMono<Extending> {
public:
    bool extended = false;
    void OnCreate() override {
        // For a refused instance control does not come back from this call, so the flag below
        // keeps its false.
        SingletonMono::OnCreate();
        extended = true;
    }
};

TEST(SingletonTest, SecondInstanceDestroysItsObjectAndTheFirstKeepsServing) {
    Engine e;
    auto& first = e.world().CreateObject("first").AddComponent<Extending>();
    auto& secondObject = e.world().CreateObject("second");
    secondObject.AddComponent<Timer>();  // another component on the doomed object goes with it
    // The reference is read for its flag before the next Step, because after that Step the object
    // holding the component is gone.
    auto& second = secondObject.AddComponent<Extending>();
    EXPECT_TRUE(first.extended);
    EXPECT_FALSE(second.extended) << "the rest of the duplicate's creation hook must not run";
    EXPECT_EQ(ErrorsSaying(e, "An instance of this singleton already exists."), 1);
    e.Step();
    EXPECT_EQ(e.world().Find("second"), nullptr);
    EXPECT_EQ(Extending::Instance(), &first);
}

TEST(SingletonTest, LookupWithoutInstanceLogsTheSameLineForEveryClass) {
    Engine e;
    EXPECT_EQ(TouchManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(SceneContextManager::Instance(), nullptr);
    EXPECT_EQ(ErrorsSaying(e, "Scene Context is NULL"), 3);
    EXPECT_EQ(e.log().lines().size(), 3u);
}

TEST(SingletonTest, ReloadFindsTheNewManagersAndGameManagerKeepsItsCounters) {
    Engine e;
    e.prefs().Set("LevelToPlay", 2);
    e.prefs().Set("TotalPlayTime", 100.0f);
    e.scenes().Register("S", [](Scene& scene) {
        scene.CreateObject("GameManager").AddComponent<GameManager>();
        scene.CreateObject("Timer").AddComponent<Timer>();
        scene.CreateObject("Root").AddComponent<MainSceneManager>();
    });
    e.scenes().LoadNow("S");
    e.prefs().Set("FirstTimePlaying", 1);  // not an opening battle: the root's start-up stops at the menu
    // Ref can still be asked whether its target is alive after the reload, which a raw pointer
    // could not answer.
    Ref<MainSceneManager> oldRoot(dynamic_cast<MainSceneManager*>(SceneContextManager::Instance()));
    Ref<Timer> oldTimer(Timer::Instance());
    for (int i = 0; i < 60; ++i) e.Step();
    GameManager* gm = GameManager::Instance();
    gm->levelToPlay = 3;  // as the level buttons leave it
    e.prefs().Set("LevelToPlay", 7);  // the store changes behind its back: it is not reread

    e.scenes().LoadScene("S");
    e.Step();
    EXPECT_FALSE(oldRoot.alive());
    EXPECT_FALSE(oldTimer.alive());
    EXPECT_EQ(GameManager::Instance(), gm) << "the game-wide manager survives the load";
    EXPECT_EQ(ErrorsSaying(e, "An instance of this singleton already exists."), 1) << "the scene's own copy refuses";
    EXPECT_NE(SceneContextManager::Instance(), nullptr);
    EXPECT_EQ(gm->levelToPlay, 3);

    e.Step();  // the new Timer's first frame
    EXPECT_NEAR(Timer::Instance()->totalPlayTime, 100.0f + 1.0f / 60, 1e-4) << "restarts from the stored total";
    // Its clock ran through 62 frames: 60 in the loop, one for the load and one for the new Timer,
    // which itself counted only the last.
    EXPECT_NEAR(gm->totalPlayTime, 100.0f + 62.0f / 60, 1e-3) << "keeps counting across loads";
}

}  // namespace
