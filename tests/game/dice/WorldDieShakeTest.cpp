// A refused die's look: its body stays and shakes where the card refused it while the world die
// itself is home at once, then the body flies home onto it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/dice/WorldDieShake.h"

namespace {

using engine::Vector3;

TEST(WorldDieShakeTest, TheBodyShakesWhereTheDieWasRefusedThenFliesHomeOntoIt) {
    engine::Engine e;
    engine::GameObject& die = e.world().CreateObject("WorldDie");
    engine::GameObject& body = e.world().CreateObject("Body", &die.transform());
    auto& shake = die.AddComponent<game::WorldDieShake>();
    shake.body = body;

    const Vector3 refusedAt{4, 6, 0}, home{0, 0, 0};
    die.transform().SetPosition(refusedAt);
    shake.Refused();
    die.transform().SetPosition(home);  // the die goes home at once
    e.Step();
    EXPECT_TRUE(shake.shaking());
    EXPECT_NEAR(body.transform().position().y, refusedAt.y, 1e-4f) << "it shakes sideways where it was refused";
    EXPECT_NEAR(body.transform().position().x, refusedAt.x, game::WorldDieShake::kShakeSwing);

    const float seconds = game::WorldDieShake::kShakeSeconds + game::WorldDieShake::kFlightSeconds;
    for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) e.Step();
    EXPECT_FALSE(shake.shaking());
    EXPECT_EQ(body.transform().localPosition(), Vector3::Zero());
}

}  // namespace
