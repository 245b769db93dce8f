// The shared helpers: phone or tablet, the swipe direction of an angle, the input mapping, the
// first-occurrence replace, interface rectangles on the screen, counting template files and the
// delayed call of a component.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/util/Utility.h"

using game::ENUM_Device_Type;
using game::ScreenMetrics;
using game::Utility;

namespace {

struct DeviceCase {
    const char* name;
    ScreenMetrics screen;
    float diagonal;
    ENUM_Device_Type type;
};

class DeviceType : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceType, FollowsTheDiagonalAndTheShape) {
    const DeviceCase& c = GetParam();
    // Without a dpi the diagonal is infinite, and infinity minus infinity is NaN, so a distance to
    // the expected value has no meaning.
    if (std::isinf(c.diagonal))
        EXPECT_TRUE(std::isinf(Utility::DeviceDiagonalSizeInInches(c.screen)));
    else
        EXPECT_NEAR(Utility::DeviceDiagonalSizeInInches(c.screen), c.diagonal, 0.01f);
    EXPECT_EQ(Utility::GetDeviceType(c.screen), c.type);
}

constexpr float kInfinite = std::numeric_limits<float>::infinity();

// The diagonal is the pixel diagonal over the dpi: 2048 x 1536 gives 2560 / 264 = 9.70. Size alone
// does not make a tablet. 1440 x 3200 measures 11.70 but is 2.22 times as long as wide, so it
// counts as a phone, while 800 x 1280 has a moderate shape but is too small at 7.09. With an
// infinite diagonal the shape alone decides.
INSTANTIATE_TEST_SUITE_P(Table, DeviceType,
                         ::testing::Values(DeviceCase{"Tablet4By3", {2048, 1536, 264}, 9.70f, ENUM_Device_Type::Tablet},
                                           DeviceCase{"TallPhone", {1080, 2340, 400}, 6.44f, ENUM_Device_Type::Phone},
                                           DeviceCase{"LargeButTwiceAsLong", {1440, 3200, 300}, 11.70f, ENUM_Device_Type::Phone},
                                           DeviceCase{"SmallTablet", {800, 1280, 213}, 7.09f, ENUM_Device_Type::Phone},
                                           DeviceCase{"NoDpiCountsAsLarge", {1536, 2048, 0}, kInfinite, ENUM_Device_Type::Tablet},
                                           DeviceCase{"NoDpiButLong", {1080, 2340, 0}, kInfinite, ENUM_Device_Type::Phone}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A platform that reports nothing at all gives no diagonal; it is not taken for a small screen.
TEST(DeviceType, AScreenOfNoSizeIsNotASmallScreen) {
    // 0 / 0 is NaN, and every ordering comparison with NaN is false. How the size and shape
    // conditions are worded therefore decides the answer, and turning one round could change it to
    // Phone.
    EXPECT_TRUE(std::isnan(Utility::DeviceDiagonalSizeInInches({0, 0, 0})));
    EXPECT_EQ(Utility::GetDeviceType({0, 0, 0}), ENUM_Device_Type::Tablet);
}

struct DirectionCase {
    float angle;
    const char* direction;
};

class Direction : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Direction, WithPermisivityTen) {
    // The permisivity is taken off both sides of each 90 degree sector: up reaches from -35 to 35
    // instead of -45 to 45. The edges themselves are excluded, so 35 gives the text "null".
    // Positive angles lead to the left, and both 180 and -180 mean the bottom.
    EXPECT_EQ(Utility::GetDirectionFromAngle(GetParam().angle, 10), GetParam().direction);
}

// The four directions, their edges, and the dead zones of 20 degrees around +-45 and +-135.
INSTANTIATE_TEST_SUITE_P(Table, Direction,
                         ::testing::Values(DirectionCase{0, "up"}, DirectionCase{34.9f, "up"}, DirectionCase{-34.9f, "up"},
                                           DirectionCase{35, "null"}, DirectionCase{40, "null"}, DirectionCase{-40, "null"},
                                           DirectionCase{55.1f, "left"}, DirectionCase{90, "left"},
                                           DirectionCase{124.9f, "left"}, DirectionCase{130, "null"},
                                           DirectionCase{145.1f, "bottom"}, DirectionCase{180, "bottom"},
                                           DirectionCase{-180, "bottom"}, DirectionCase{-145.1f, "bottom"},
                                           DirectionCase{-140, "null"}, DirectionCase{-124.9f, "right"},
                                           DirectionCase{-90, "right"}, DirectionCase{-55.1f, "right"},
                                           DirectionCase{-55, "null"}),
                         [](const auto& param_info) {
                             // Test names must be unique and may hold no dot or minus sign. Ten
                             // times the angle keeps one decimal, so 34.9 becomes 349 and stays
                             // apart from 35, which becomes 350. Rounding guards against a product
                             // just below the whole number, and a minus sign turns into "m".
                             std::string name = std::to_string(static_cast<int>(std::lround(param_info.param.angle * 10)));
                             for (char& ch : name)
                                 if (ch == '-') ch = 'm';
                             return "Deci" + name;
                         });

TEST(Utility, MapInputAndReplaceFirst) {
    EXPECT_FLOAT_EQ(Utility::MapInput(5, 0, 10, 0, 100), 50);
    // A quarter of the way through the input range is a quarter of the way from -1 to 1: -1 + 0.25
    // x 2 = -0.5.
    EXPECT_FLOAT_EQ(Utility::MapInput(0.25f, 0, 1, -1, 1), -0.5f);
    EXPECT_FALSE(std::isfinite(Utility::MapInput(1, 2, 2, 0, 1)));  // no guard against equal bounds
    EXPECT_EQ(Utility::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(Utility::ReplaceFirst("abc", "x", "+"), "abc");
    EXPECT_EQ(Utility::Vector3Abs({-1, 2, -3}), (engine::Vector3{1, 2, 3}));
}

TEST(Utility, AnInterfaceRectangleIsMeasuredFromTheTopLeftOfTheScreen) {
    engine::Engine e;
    engine::GameObject& canvas = e.world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>(engine::Vector2{540, 960});
    // Created as a child of the canvas, since its anchors are measured against the parent's
    // rectangle.
    engine::GameObject& element = e.world().CreateObject("Element", &canvas.transform());
    engine::RectTransformDef def;
    def.anchorMin = def.anchorMax = {0, 0};
    // A pivot off the centre and different on each axis, like the unequal scale below, makes a
    // mix-up of axes or edges change the result.
    def.pivot = {0.25f, 0.75f};
    def.anchoredPosition = {100, 200};
    def.sizeDelta = {40, 80};
    auto& rect = element.AddComponent<engine::RectTransform>().Place(def);
    element.transform().SetLocalScale({2, 0.5f, 1});
    const engine::Rect screen = Utility::RectTransformToScreenSpace(rect);
    // The scale counts towards the size: 40 x 2 = 80 wide and 80 x 0.5 = 40 high.
    EXPECT_FLOAT_EQ(screen.width, 80);
    EXPECT_FLOAT_EQ(screen.height, 40);
    EXPECT_FLOAT_EQ(screen.x, 100 - 80 * 0.25f);
    // The anchor is the canvas's bottom left corner, but the result counts down from the top. The
    // pivot lies 960 - 200 = 760 from the top, and a quarter of the height, 10, lies above it, so
    // the top edge is at 750.
    EXPECT_FLOAT_EQ(screen.y, 960 - 200 - 40 * 0.25f);
}

TEST(Utility, DirCountCountsTheTemplateFilesDirectlyInTheFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "dicesiege_dircount";
    // Clears what an interrupted earlier run may have left, which would otherwise be counted too.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub");
    // The subfolder has to exist by now, because opening a file for writing does not create
    // folders. Of the four files, a.json and b.json count; c.txt has another ending and sub/d.json
    // lies one level deeper.
    for (const char* name : {"a.json", "b.json", "c.txt", "sub/d.json"}) std::ofstream(folder / name) << "{}";
    EXPECT_EQ(Utility::DirCount(folder), 2);
    // A folder that does not exist counts as empty instead of raising an error.
    EXPECT_EQ(Utility::DirCount(folder / "missing"), 0);
    std::filesystem::remove_all(folder);
}

// Adds nothing to Component; it is there so that a delayed call has an owner that can be disabled.
class Counter : public engine::Component {};

TEST(Utility, InvokeCallsOnceAfterTheDelayUnlessItsOwnerStopsFirst) {
    engine::Engine e;
    auto& owner = e.world().CreateObject("Owner").AddComponent<Counter>();
    auto& disabled = e.world().CreateObject("Disabled").AddComponent<Counter>();
    int calls = 0, disabledCalls = 0;
    Utility::Invoke(owner, [&] { ++calls; }, 0.5f);
    Utility::Invoke(disabled, [&] { ++disabledCalls; }, 0.5f);
    // Disabled after its call was scheduled, so the check is that a waiting call is dropped, not
    // that scheduling is refused.
    disabled.SetEnabled(false);
    // 29 steps stop one frame short of 0.5 s. The 60 that follow pass the due time and run on for
    // about half a second more, so a call that repeated itself would raise the count above 1.
    for (int f = 0; f < 29; ++f) e.Step();
    EXPECT_EQ(calls, 0);
    for (int f = 0; f < 60; ++f) e.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(disabledCalls, 0);
}

}  // namespace
