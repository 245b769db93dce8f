// An arrow's shapes point along its flight, whichever way it flies.
#include <gtest/gtest.h>

#include "engine/render/ShapeRenderer.h"
#include "game/units/FlightHeading.h"
#include "game/units/UnitProjectile.h"
#include "UnitsFixture.h"

namespace units_test {
namespace {

// Sends an arrow from the origin at a motionless enemy in five directions and compares the
// rotation of its shapes with the expected angle.
class FlightHeadingTest : public UnitsFixture {
protected:
    FlightHeadingTest() { root->gameHasStarted = false; }  // the target stands still
};

struct HeadingCase {
    Vector2 target;
    float degrees;
};

TEST_F(FlightHeadingTest, ShapesPointAtTheTargetInEveryDirection) {
    // Angles run counterclockwise from +x: (0, 6) is 90 and (5, 5) is 45. The comparison does not
    // wrap, so straight down must be -90 and not 270, and left must be 180 and not -180.
    const HeadingCase cases[] = {{{6, 0}, 0}, {{0, 6}, 90}, {{-6, 0}, 180}, {{0, -6}, -90}, {{5, 5}, 45}};
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        auto& enemy = Spawn("EnemySoldier", false, c.target.x, c.target.y);
        GameObject& arrow = Instantiate(*Templates().Find("Arrow"));
        // Sharing the enemy's depth keeps the flight in the x-y plane.
        arrow.transform().SetPosition({0, 0, enemy.transform().position().z});
        arrow.GetComponent<UnitProjectile>()->Init(enemy, 0);
        ASSERT_TRUE(arrow.GetComponent<FlightHeading>());
        Run(0.1f);
        const auto shapes = arrow.GetComponentsInChildren<engine::ShapeRenderer>(true);
        // Without a shape the loop below would pass having checked nothing.
        ASSERT_FALSE(shapes.empty());
        for (const engine::ShapeRenderer* shape : shapes) EXPECT_NEAR(shape->shape.rotation, c.degrees, 0.5f);
        Destroy(arrow);
        Destroy(enemy.gameObject());
        Run(0.02f);
    }
}

}  // namespace
}  // namespace units_test
