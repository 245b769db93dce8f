// Shapes as outlines: their extent and area for every kind, rotation, shapes without area, and
// the part of an interface image that its fill amount shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RenderTestKit.h"

using namespace engine;
using render_test::Area;
using render_test::BoundsOf;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct ShapeCase {
    const char* name;
    ShapeDef shape;
    float width, height;  // the extent of the outline
    float area;
    float tolerance;      // of the area: curves are cut into straight pieces
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTable, ExtentAndArea) {
    const ShapeCase& c = GetParam();
    Outlines o;
    BuildShape(c.shape, 50, o);
    auto b = BoundsOf(o);
    EXPECT_NEAR(b.width(), c.width, 0.02f);
    EXPECT_NEAR(b.height(), c.height, 0.02f);
    EXPECT_NEAR(b.center().x, 0, 0.02f);
    EXPECT_NEAR(Area(o), c.area, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeTable,
    ::testing::Values(
        ShapeCase{"Circle", {.kind = ShapeKind::Circle, .size = {2, 2}}, 2, 2, kPi, 0.02f},
        ShapeCase{"Ellipse", {.kind = ShapeKind::Circle, .size = {4, 2}}, 4, 2, 2 * kPi, 0.04f},
        ShapeCase{"Rectangle", {.kind = ShapeKind::Rectangle, .size = {3, 1}}, 3, 1, 3, 1e-4f},
        // Four corners of radius 0.5 take (4 - pi) * 0.25 off the box.
        ShapeCase{"RoundedRectangle", {.kind = ShapeKind::RoundedRectangle, .size = {3, 2}, .cornerRadius = 0.5f}, 3, 2,
                  6 - (4 - kPi) * 0.25f, 0.01f},
        ShapeCase{"CornerRadiusBeyondHalfTheSideIsAStadium",
                  {.kind = ShapeKind::RoundedRectangle, .size = {4, 2}, .cornerRadius = 5}, 4, 2, 2 * 2 + kPi, 0.02f},
        // A hexagon with a corner up: as tall as its ellipse, sqrt(3)/2 as wide.
        ShapeCase{"Hexagon", {.kind = ShapeKind::Polygon, .size = {2, 2}, .sides = 6}, std::sqrt(3.0f), 2,
                  1.5f * std::sqrt(3.0f), 1e-3f},
        ShapeCase{"TriangleFromTooFewSides", {.kind = ShapeKind::Polygon, .size = {2, 2}, .sides = 1}, std::sqrt(3.0f),
                  1.5f, 0.75f * std::sqrt(3.0f), 1e-3f},
        ShapeCase{"Line", {.kind = ShapeKind::Line, .size = {4, 0.2f}}, 4, 0.2f, 0.8f, 1e-4f},
        // The shaft runs 3.5 long, a little into the triangular head (0.6 long, 0.6 wide); the
        // overlap counts twice here.
        ShapeCase{"Arrow", {.kind = ShapeKind::Arrow, .size = {4, 0.2f}}, 4, 0.6f, 3.5f * 0.2f + 0.18f, 1e-3f},
        ShapeCase{"Ring", {.kind = ShapeKind::Ring, .size = {2, 2}, .thickness = 0.25f}, 2, 2, kPi * (1 - 0.5625f),
                  0.02f},
        ShapeCase{"RingThickerThanItsRadiusIsADisc", {.kind = ShapeKind::Ring, .size = {2, 2}, .thickness = 3}, 2, 2,
                  kPi, 0.02f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShapeGeometryTest, RotationTurnsTheShapeCounterClockwise) {
    Outlines o;
    BuildShape({.kind = ShapeKind::Arrow, .size = {4, 0.2f}, .rotation = 90}, 50, o);
    auto b = BoundsOf(o);
    EXPECT_NEAR(b.height(), 4, 1e-3f);
    EXPECT_NEAR(b.maxY, 2, 1e-3f);  // the head, at the right end before turning, now points up
    EXPECT_NEAR(b.width(), 0.6f, 1e-3f);
}

TEST(ShapeGeometryTest, LargerCirclesOnScreenGetMoreCorners) {
    Outlines small, large;
    BuildShape({.kind = ShapeKind::Circle, .size = {1, 1}}, 4, small);
    BuildShape({.kind = ShapeKind::Circle, .size = {1, 1}}, 400, large);
    EXPECT_GE(small.pieces()[0].count, 12u);
    EXPECT_GT(large.pieces()[0].count, small.pieces()[0].count);
}

TEST(ShapeGeometryTest, ShapesWithoutAreaAddNothing) {
    const float nan = std::nanf("");
    for (Vector2 size : {Vector2{0, 1}, Vector2{-1, 1}, Vector2{1, nan}, Vector2{INFINITY, 1}}) {
        for (ShapeKind kind : {ShapeKind::Circle, ShapeKind::Rectangle, ShapeKind::Ring, ShapeKind::Arrow}) {
            Outlines o;
            BuildShape({.kind = kind, .size = size}, 50, o);
            EXPECT_TRUE(o.pieces().empty()) << size.x << " x " << size.y;
        }
    }
    Outlines o;
    BuildShape({.kind = ShapeKind::Circle, .size = {1, 1}, .rotation = nan}, nan, o);
    // A NaN rotation turns nothing; a NaN detail draws the coarsest circle, twelve corners.
    EXPECT_NEAR(Area(o), 6 * 0.25f * 0.5f, 1e-4f);
}

struct FillCase {
    const char* name;
    ShapeKind kind;
    FillMethod method;
    float amount;
    float shown;  // fraction of the shape's area left
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillTable : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTable, ShowsItsFraction) {
    const FillCase& c = GetParam();
    const Rect area{10, 20, 100, 100};  // square: a radial fill of a circle shows its own fraction
    Outlines o;
    BuildShape({.kind = c.kind, .size = area.size(), .thickness = 30}, 1, o);
    o.Map([&](Vector2 p) { return p + area.center(); });
    const float full = Area(o);
    o.ClipToFill(area, c.method, c.amount);
    EXPECT_NEAR(Area(o) / full, c.shown, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTable,
    ::testing::Values(FillCase{"HorizontalQuarter", ShapeKind::Rectangle, FillMethod::Horizontal, 0.25f, 0.25f},
                      FillCase{"VerticalHalf", ShapeKind::Rectangle, FillMethod::Vertical, 0.5f, 0.5f},
                      FillCase{"RadialQuarter", ShapeKind::Rectangle, FillMethod::Radial360, 0.25f, 0.25f},
                      FillCase{"RadialThreeQuarters", ShapeKind::Rectangle, FillMethod::Radial360, 0.75f, 0.75f},
                      FillCase{"RadialRingTenth", ShapeKind::Ring, FillMethod::Radial360, 0.1f, 0.1f},
                      FillCase{"RadialRingOverHalf", ShapeKind::Ring, FillMethod::Radial360, 0.6f, 0.6f},
                      FillCase{"Empty", ShapeKind::Circle, FillMethod::Horizontal, 0, 0},
                      FillCase{"NaNIsEmpty", ShapeKind::Circle, FillMethod::Radial360, std::nanf(""), 0},
                      FillCase{"Full", ShapeKind::Ring, FillMethod::Radial360, 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShapeGeometryTest, HorizontalFillsGrowFromTheLeftAndRadialOnesClockwiseFromTheTop) {
    const Rect area{0, 0, 100, 100};
    Outlines bar;
    BuildShape({.kind = ShapeKind::Rectangle, .size = area.size()}, 1, bar);
    bar.Map([&](Vector2 p) { return p + area.center(); });
    Outlines dial = bar;

    bar.ClipToFill(area, FillMethod::Horizontal, 0.3f);
    EXPECT_NEAR(BoundsOf(bar).minX, 0, 1e-3f);
    EXPECT_NEAR(BoundsOf(bar).maxX, 30, 1e-3f);

    dial.ClipToFill(area, FillMethod::Radial360, 0.25f);  // the upper right quarter
    auto b = BoundsOf(dial);
    EXPECT_NEAR(b.minX, 50, 1e-3f);
    EXPECT_NEAR(b.minY, 50, 1e-3f);
    EXPECT_NEAR(b.maxX, 100, 1e-3f);
    EXPECT_NEAR(b.maxY, 100, 1e-3f);
}

}  // namespace
