// The curved flights: the arch's control points, a flight that lands on its target at the given
// duration at even speed, a flight onto the start point, and the Catmull-Rom form.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/util/Tweening.h"

using engine::Vector3;
using game::Tweening;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ArchCase {
    const char* name;
    Vector3 start, target, up;
    Vector3 apex, beforeApex, afterApex;
};

class CurvedPathArch : public ::testing::TestWithParam<ArchCase> {};

TEST_P(CurvedPathArch, PassesOverTheApexAlongTheFlight) {
    const ArchCase& c = GetParam();
    // The flight is two cubic Bézier segments that meet at the apex. The outer control points
    // coincide with the start and the target, so the arch's shape comes from the inner two.
    auto segments = Tweening::CurvedPathSegments(c.start, c.target, c.up);
    ExpectNear(segments[0].start, c.start);
    ExpectNear(segments[0].control1, c.start);
    // The inner control points lie 10 units behind and ahead of the apex along the flight,
    // whatever its length. Sideways covers only 6 units towards -x, yet its apex at x = -1 has
    // them at 9 and -11. A flight onto itself has no direction, so they fall together with the
    // apex.
    ExpectNear(segments[0].control2, c.beforeApex);
    ExpectNear(segments[0].end, c.apex);
    ExpectNear(segments[1].start, c.apex);
    ExpectNear(segments[1].control1, c.afterApex);
    ExpectNear(segments[1].control2, c.target);
    ExpectNear(segments[1].end, c.target);
}

// The cannon card's flight (up (0, 0, -2)): the apex lies 0.14 x the distance towards -z.
INSTANTIATE_TEST_SUITE_P(
    Table, CurvedPathArch,
    ::testing::Values(ArchCase{"UpTheField", {0, 0, 0}, {0, 10, 0}, {0, 0, -2}, {0, 5, -1.4f}, {0, -5, -1.4f}, {0, 15, -1.4f}},
                      ArchCase{"Sideways", {2, 1, 0}, {-4, 1, 0}, {0, 0, -2}, {-1, 1, -0.84f}, {9, 1, -0.84f}, {-11, 1, -0.84f}},
                      ArchCase{"OntoItself", {3, 3, 3}, {3, 3, 3}, {0, 0, -2}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class CurvedFlight : public ::testing::Test {
protected:
    // Must stay declared before `ball`: members are initialised in order of declaration, and the
    // ball is created in this engine's world.
    engine::Engine e;
    engine::GameObject& ball = e.world().CreateObject("Ball");
};

TEST_F(CurvedFlight, LandsOnTheTargetAfterTheDurationThroughTheApex) {
    bool landed = false;
    Tweening::DOCurvedPath(ball.transform(), {0, 10, 0}, {0, 0, -2}, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&] { landed = true; });
    float deepest = 0;
    // 0.5 s at 60 frames a second is 30 steps, so after 29 the flight must still be under way and
    // the step after the loop must finish it.
    for (int f = 0; f < 29; ++f) {
        e.Step();
        deepest = std::min(deepest, ball.transform().position().z);
        EXPECT_FALSE(landed);
    }
    e.Step();
    EXPECT_TRUE(landed);
    ExpectNear(ball.transform().position(), {0, 10, 0});
    EXPECT_NEAR(deepest, -1.4f, 0.05f);  // over the top of the arch, never beyond it
    EXPECT_GE(deepest, -1.4f - 1e-4f);
}

TEST_F(CurvedFlight, AFlightOntoTheStartPointStaysThere) {
    ball.transform().SetPosition({1, 2, 3});
    Tweening::DOCurvedPath(ball.transform(), {1, 2, 3}, {0, 0, -2}, 0.5f);
    // 40 steps run past the 30 of the flight, so the position is checked in the air and after the
    // end. Normalising a direction of zero length would give NaN here, which fails the comparison.
    for (int f = 0; f < 40; ++f) {
        e.Step();
        ExpectNear(ball.transform().position(), {1, 2, 3});
    }
}

TEST_F(CurvedFlight, CatmullRomPassesTheShiftedMidpoint) {
    Tweening::DOCurvedPathCatmullRom(ball.transform(), {10, 0, 0}, 1.0f, {0, 2, 0}).SetEase(engine::Ease::Linear);
    float highest = 0;
    for (int f = 0; f < 60; ++f) {
        e.Step();
        highest = std::max(highest, ball.transform().position().y);
    }
    ExpectNear(ball.transform().position(), {10, 0, 0});
    // The midpoint (5, 0, 0) shifted by (0, 2, 0) is the point to pass, so the top lies near 2.
    // The tolerance allows for the path being seen only at whole frames.
    EXPECT_NEAR(highest, 2.0f, 0.1f);
}

}  // namespace
