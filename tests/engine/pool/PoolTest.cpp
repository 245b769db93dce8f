// The object pool: reuse without rebuilding, delayed returns, and what destruction and scene loads
// leave behind.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/pool/Pool.h"

using namespace engine;

namespace {

// Remembers how often it was built and enabled; `lives` stands for any field a game keeps.
class Soldier : public Component {
public:
    // Shared by all soldiers and never lowered, so destroyed ones still count. A reuse that
    // rebuilt the object would show up here.
    static inline int built = 0;
    int lives = 0;
    // Counted per object: 1 after the first spawn, 2 once it has been returned and handed out
    // again.
    int enables = 0;
    void OnCreate() override { ++built; }
    void OnEnable() override { ++enables; }
};

class PoolTest : public ::testing::Test {
protected:
    // The counter is static and would otherwise carry over from the test before.
    PoolTest() { Soldier::built = 0; }
    // The delays in these tests take 60 frames to be one second of game time.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    // Has to be declared before `field` and `other`, whose initializers create objects in its
    // world.
    Engine engine;
    Template soldier{"Soldier", [](GameObject& o) { o.AddComponent<Soldier>(); }};
    // Adds the same component as the other template, so `built` counts both kinds and only the
    // template name tells them apart.
    Template archer{"Archer", [](GameObject& o) { o.AddComponent<Soldier>(); }};
    GameObject& field = engine.world().CreateObject("field");
    GameObject& other = engine.world().CreateObject("other");
};

TEST_F(PoolTest, AReusedObjectKeepsItsPreviousLifeAndMovesUnderTheNewParent) {
    Pool& pool = Pool::Current();
    GameObject& first = pool.Spawn(soldier, &field.transform());
    EXPECT_EQ(first.transform().parent(), &field.transform());
    first.GetComponent<Soldier>()->lives = 7;
    // Set before the return to show that the local position survives both changes of parent, to
    // the pool and then to `other`.
    first.transform().SetLocalPosition({4, 0, 2});

    pool.Despawn(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.transform().parent(), &pool.transform()) << "kept under the pool's own object";
    EXPECT_EQ(pool.available("Soldier"), 1);
    EXPECT_EQ(pool.available("Archer"), 0);

    GameObject& again = pool.Spawn(soldier, &other.transform());
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    EXPECT_EQ(again.transform().parent(), &other.transform());
    EXPECT_EQ(again.GetComponent<Soldier>()->lives, 7) << "not rebuilt";
    EXPECT_EQ(again.transform().localPosition(), (Vector3{4, 0, 2}));
    EXPECT_EQ(Soldier::built, 1);
    EXPECT_EQ(again.GetComponent<Soldier>()->enables, 2);

    // The only soldier built so far is in play again as `again`, so the pool has nothing to reuse
    // and must build.
    GameObject& fresh = pool.Spawn(soldier, &field.transform());
    EXPECT_NE(&fresh, &first) << "an object in use is never handed out twice";
    GameObject& bowman = pool.Spawn(archer, &field.transform());
    EXPECT_EQ(bowman.templateName, "Archer");
    // One each for `first`, `fresh` and `bowman`; the reuse added none.
    EXPECT_EQ(Soldier::built, 3);
    EXPECT_EQ(&Pool::Current(), &pool) << "one pool per scene";
}

TEST_F(PoolTest, ADelayedReturnWaitsInGameTimeAndHandingBackTwiceReturnsOnce) {
    Pool& pool = Pool::Current();
    GameObject& unit = pool.Spawn(soldier, &field.transform());
    pool.Despawn(unit, 3.0f);
    // The later call has the shorter delay and takes effect first, after 60 frames. The 3 s return
    // is still waiting at that point.
    pool.Despawn(unit, 1.0f);
    Steps(59);
    EXPECT_TRUE(unit.activeSelf());
    Steps(1);
    EXPECT_FALSE(unit.activeSelf());
    EXPECT_EQ(pool.available("Soldier"), 1);
    Steps(180);  // the 3 s return finds it already back
    EXPECT_EQ(pool.available("Soldier"), 1);
}

TEST_F(PoolTest, ALateReturnLeavesALaterLifeOfTheObjectInPlay) {
    Pool& pool = Pool::Current();
    GameObject& unit = pool.Spawn(soldier, &field.transform());
    pool.Despawn(unit, 3.0f);
    // Returns the unit at once while the 3 s return is still pending, so the next spawn gets the
    // same object with an old return hanging over it.
    pool.Despawn(unit);
    GameObject& reborn = pool.Spawn(soldier, &field.transform());
    ASSERT_EQ(&reborn, &unit);
    // Four seconds, well past the moment the old return falls due.
    Steps(240);
    EXPECT_TRUE(reborn.activeSelf()) << "the first life's return must not pull the second out of play";
}

TEST_F(PoolTest, DestroyedObjectsAreNeitherReturnedNorHandedOut) {
    Pool& pool = Pool::Current();
    GameObject& doomed = pool.Spawn(soldier, &field.transform());
    GameObject& parked = pool.Spawn(soldier, &field.transform());
    // The plain reference can't be used once the object is gone; the Ref can still be asked
    // whether it is alive.
    Ref<GameObject> doomedRef(&doomed);
    pool.Despawn(doomed, 1.0f);
    pool.Despawn(parked);
    // One object is destroyed while its return is pending, the other while it lies in the pool.
    Destroy(doomed);
    Destroy(parked);
    // 1.5 s, so the destroyed object's 1 s return falls due within these frames.
    Steps(90);
    EXPECT_FALSE(doomedRef.alive());
    EXPECT_EQ(pool.available("Soldier"), 0);
    GameObject& next = pool.Spawn(soldier, &field.transform());
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(Soldier::built, 3);
}

TEST_F(PoolTest, ASceneLoadTakesThePoolAndItsObjectsAndTheNextSceneGetsAFreshOne) {
    engine.scenes().Register("Battle", [](Scene& scene) { scene.CreateObject("world"); });
    // The scene has to be in place at once, because the spawns below look up its "world" object.
    engine.scenes().LoadNow("Battle");
    Pool& pool = Pool::Current();
    Ref<Pool> oldPool(&pool);
    GameObject& parked = pool.Spawn(soldier, &engine.world().Find("world")->transform());
    GameObject& pending = pool.Spawn(soldier, &engine.world().Find("world")->transform());
    Ref<GameObject> parkedRef(&parked);
    pool.Despawn(parked);
    pool.Despawn(pending, 0.5f);
    engine.scenes().LoadScene("Battle");
    // Runs past the pending return, due after 30 frames, which must not reach into the new scene.
    Steps(60);
    EXPECT_FALSE(oldPool.alive());
    EXPECT_FALSE(parkedRef.alive());
    Pool& next = Pool::Current();
    EXPECT_EQ(next.available("Soldier"), 0);
    next.Spawn(soldier, &engine.world().Find("world")->transform());
    // Two from the old scene and one built anew, since nothing carries over.
    EXPECT_EQ(Soldier::built, 3);
}

TEST_F(PoolTest, AnObjectNotMadeFromATemplateIsRefusedWithAnError) {
    Pool& pool = Pool::Current();
    GameObject& loose = engine.world().CreateObject("loose");
    Ref<GameObject> looseRef(&loose);
    // Leaves the refusal as the only line the count below can find.
    engine.log().Clear();
    pool.Despawn(loose);
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_NE(engine.log().lines()[0].text.find("'loose'"), std::string::npos);
    // The refused object isn't left lying about: it is gone after one frame.
    engine.Step();
    EXPECT_FALSE(looseRef.alive());
}

}  // namespace
