// The list helpers, the vector helpers and the smaller switches: safe answers on empty lists, a
// fair and reproducible shuffle, the in-place forms, colours by hue, paths and panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/util/ColorHSV.h"
#include "game/util/Collections.h"
#include "game/util/DebugManager.h"
#include "game/util/FileManagement.h"
#include "game/util/Maths.h"
#include "game/util/UI.h"
#include "game/util/Utility.h"

using engine::Vector3;
using game::Collections;
using game::Maths;

namespace {

// Compares whole lines, so a test has to give the complete message, including its punctuation.
bool Logged(engine::Engine& e, const std::string& text) {
    for (const auto& line : e.log().lines())
        if (line.text == text) return true;
    return false;
}

TEST(Collections, EmptyListsGetSafeAnswers) {
    engine::Engine e;
    std::vector<int> empty;
    EXPECT_EQ(Collections::LastElement(empty), 0);
    // The helper is given no engine, yet its message arrives in this one's log; the engine
    // therefore has to exist before the call.
    EXPECT_TRUE(Logged(e, "Returning default value of type int because list is empty."));
    EXPECT_EQ(Collections::LastIndex(empty), -1);
    EXPECT_FALSE(Collections::IsInRange(empty, 0));
    // Must return without touching the list: pop_back on an empty vector is undefined behaviour.
    Collections::RemoveLast(empty);
    // Starts at 7 so that the failed call is seen to overwrite it with the default value, rather
    // than leave it as it was.
    int taken = 7;
    EXPECT_FALSE(Collections::GetAndRemoveLast(empty, taken));
    EXPECT_EQ(taken, 0);

    std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(Collections::LastElement(list), "b");
    EXPECT_TRUE(Collections::IsInRange(list, 1));
    EXPECT_FALSE(Collections::IsInRange(list, 2));
    // A negative index has to be refused explicitly or compared as signed; converted to the
    // vector's unsigned size type it would become a huge number.
    EXPECT_FALSE(Collections::IsInRange(list, -1));
    std::string last;
    EXPECT_TRUE(Collections::GetAndRemoveLast(list, last));
    EXPECT_EQ(last, "b");
    EXPECT_EQ(list, std::vector<std::string>{"a"});
}

TEST(Collections, ShuffleGivesEveryOrderOfThreeAboutEquallyOften) {
    // One engine serves the whole loop, so the shuffles draw on from one random sequence. A new
    // engine with the same seed in each run would give the same order 6000 times.
    engine::Engine e;
    std::map<std::string, int> orders;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<char> list{'a', 'b', 'c'};
        Collections::Shuffle(list);
        ++orders[std::string(list.begin(), list.end())];
    }
    EXPECT_EQ(orders.size(), 6u);
    // Each order is expected 1000 times, with a standard deviation of about 29, so 100 leaves room
    // for chance. It still catches the common biased shuffle that swaps each place with any other:
    // its orders come 4 or 5 times in 27, about 889 or 1111 times.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, runs / 6, 100) << order;
}

TEST(Collections, ShuffleOfNoneOrOneDrawsNothingAndRepeatsWithTheSeed) {
    auto shuffled = [](std::uint32_t seed, std::vector<int> list) {
        engine::EngineConfig config;
        config.seed = seed;
        engine::Engine e(std::move(config));
        Collections::Shuffle(list);
        // The next random number is returned with the list as a trace of how many numbers the
        // shuffle used. Two runs with one seed agree on it when they drew equally many.
        return std::make_pair(list, e.random().Next());
    };
    const auto untouched = shuffled(3, {});
    const auto single = shuffled(3, {9});
    EXPECT_EQ(single.first, std::vector<int>{9});
    EXPECT_EQ(untouched.second, single.second);  // no number was drawn for either
    // Comparing the pairs checks both the order and the state of the random sequence afterwards.
    EXPECT_EQ(shuffled(5, {1, 2, 3, 4, 5, 6}), shuffled(5, {1, 2, 3, 4, 5, 6}));
}

TEST(Maths, ValueAndRefFormsAgree) {
    const Vector3 v{1, -2, 3};
    struct Case {
        const char* name;
        Vector3 value;
        // A plain function pointer, so the lambdas in the table cannot capture anything. That is
        // why they repeat their arguments as literals instead of using `v`.
        void (*ref)(Vector3&);
        Vector3 expected;
    };
    // The value form is computed while the table is built, the in-place form later in the loop.
    // The AbsoluteXZ row sets its own input, {-1, -2, -3}, because in `v` only y is negative and
    // the helper would have nothing to change.
    const Case cases[] = {
        {"ReplaceY", Maths::ReplaceY(v, 9), [](Vector3& w) { Maths::RefReplaceY(w, 9); }, {1, 9, 3}},
        {"ReplaceXZ", Maths::ReplaceXZ(v, 7, 8), [](Vector3& w) { Maths::RefReplaceXZ(w, 7, 8); }, {7, -2, 8}},
        {"Offset", Maths::Offset(v, 1.0f), [](Vector3& w) { Maths::RefOffset(w, 1.0f); }, {2, -1, 4}},
        {"OffsetVector", Maths::Offset(v, Vector3{1, 1, 1}), [](Vector3& w) { Maths::RefOffset(w, Vector3{1, 1, 1}); }, {2, -1, 4}},
        {"OffsetYZ", Maths::OffsetYZ(v, 1, 2), [](Vector3& w) { Maths::RefOffsetYZ(w, 1, 2); }, {1, -1, 5}},
        {"Multiply", Maths::Multiply(v, 2.0f), [](Vector3& w) { Maths::RefMultiply(w, 2.0f); }, {2, -4, 6}},
        {"MultiplyVector", Maths::Multiply(v, Vector3{2, 3, 0}), [](Vector3& w) { Maths::RefMultiply(w, Vector3{2, 3, 0}); }, {2, -6, 0}},
        {"MultiplyZ", Maths::MultiplyZ(v, -1), [](Vector3& w) { Maths::RefMultiplyZ(w, -1); }, {1, -2, -3}},
        {"Absolute", Maths::Absolute(v), [](Vector3& w) { Maths::RefAbsolute(w); }, {1, 2, 3}},
        {"AbsoluteXZ", Maths::AbsoluteXZ({-1, -2, -3}), [](Vector3& w) { w = {-1, -2, -3}; Maths::RefAbsoluteXZ(w); }, {1, -2, 3}},
        {"Invert", Maths::Invert(v), [](Vector3& w) { Maths::RefInvert(w); }, {-1, 2, -3}},
        {"InvertY", Maths::InvertY(v), [](Vector3& w) { Maths::RefInvertY(w); }, {1, 2, 3}},
        {"SwapXY", Maths::SwapXY(v), [](Vector3& w) { Maths::RefSwapXY(w); }, {-2, 1, 3}},
        {"SwapXZ", Maths::SwapXZ(v), [](Vector3& w) { Maths::RefSwapXZ(w); }, {3, -2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
        // A fresh copy for each row, since the in-place form overwrites its argument and the next
        // row needs the original input.
        Vector3 w = v;
        c.ref(w);
        EXPECT_EQ(w, c.expected);
    }
    EXPECT_EQ(Maths::ToVector3Int(4), (game::Vector3Int{4, 4, 4}));
    EXPECT_EQ(Maths::ToVector2(0.5f), (engine::Vector2{0.5f, 0.5f}));
}

TEST(Maths, PositionHelpersMoveTheObjectAndReturnIt) {
    engine::Engine e;
    engine::GameObject& object = e.world().CreateObject("Object");
    object.transform().SetPosition({1, 2, 3});
    // The calls nest because each returns the transform it was given. From (1, 2, 3), the offset
    // by one gives (2, 3, 4) and the further 2 on x gives (4, 3, 4).
    engine::Transform& same = Maths::OffsetPositionX(Maths::OffsetPosition(object.transform(), Vector3{1, 1, 1}), 2);
    // Compares addresses: a helper that returned a copy would leave the object itself behind in
    // later calls of the chain.
    EXPECT_EQ(&same, &object.transform());
    EXPECT_EQ(Maths::InvertPositionX(object.transform()).position(), (Vector3{-4, 3, 4}));
}

TEST(Maths, ZeroOneToMinusOneOne) {
    engine::Engine e;
    // The mapping is 2x - 1, so 0.25 gives -0.5.
    EXPECT_FLOAT_EQ(Maths::ZeroOneRangeToMinusOneOneRange(0.25f), -0.5f);
    EXPECT_FLOAT_EQ(Maths::ZeroOneRangeToMinusOneOneRange(1.0f), 1.0f);
    // Out of range gives 0, which is also the proper answer for 0.5. The logged message is what
    // tells the two apart.
    EXPECT_EQ(Maths::ZeroOneRangeToMinusOneOneRange(1.5f), 0.0f);
    EXPECT_TRUE(Logged(e, "Value 1.5 should be between 0 and 1."));
}

TEST(ColorHSV, RoundTripsAndGreysKeepTheHue) {
    // The grey has equal channels and so no saturation; the conversion has to handle a spread of
    // zero between the largest and smallest channel without dividing by it.
    const engine::Color colours[] = {{1, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.9f, 0.8f, 0.1f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    for (const engine::Color& c : colours) {
        game::HSV hsv = game::ColorHSV::RGBToHSV(c);
        engine::Color back = game::ColorHSV::HSVToRGB(hsv.h, hsv.s, hsv.v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    game::HSV red = game::ColorHSV::RGBToHSV({1, 0, 0, 1});
    // Changing only the value keeps the hue: pure red at 0.4 gives (0.4, 0, 0), with alpha set to
    // 1.
    EXPECT_EQ(game::ColorHSV::HSVToRGB(red.h, red.s, 0.4f), (engine::Color{0.4f, 0, 0, 1}));
    EXPECT_EQ(game::ColorHSV::HSVToRGB(0, 0, 1.5f), (engine::Color{1.5f, 1.5f, 1.5f, 1}));  // unclamped
}

TEST(FileManagement, ConvertsProjectPathsAndRefusesOthers) {
    engine::Engine e;
    // The expected path has lost both occurrences of "Assets", the one in the file name as well as
    // the leading one.
    EXPECT_EQ(game::FileManagement::ToAbsolutePath("Assets/Dice/Assets.json", "/data"), "/data/Dice/.json");
    EXPECT_EQ(game::FileManagement::ToAbsolutePath("Dice/a.json", "/data"), std::nullopt);
    EXPECT_TRUE(Logged(e, "Path \"Dice/a.json\" must start with \"Assets\"."));
    // Here the folder may lie anywhere in the path; what comes before it is cut off. A path
    // without it gives no value rather than the input unchanged.
    EXPECT_EQ(game::FileManagement::ToRelativePath("/home/me/Assets/a.json"), "Assets/a.json");
    EXPECT_EQ(game::FileManagement::ToRelativePath("/home/me/a.json"), std::nullopt);
}

TEST(SmallSwitches, PanelGroupAndDebugLog) {
    engine::Engine e;
    auto& group = e.world().CreateObject("Panel").AddComponent<engine::CanvasGroup>();
    // Switched off first and then on again, so each of the three properties is seen to change in
    // both directions whatever the group started with.
    game::UI::SetValue(group, false);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_EQ(group.alpha, 0.0f);
    game::UI::SetValue(group, true);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
    EXPECT_EQ(group.alpha, 1.0f);

    // Relies on isDebug being false at this point. The switch is static and outlives the engine,
    // so it is set back below; otherwise later tests in the same process would run with it on.
    game::DebugManager::PrintDebug("hidden");
    game::DebugManager::isDebug = true;
    game::DebugManager::PrintDebug("shown");
    game::DebugManager::isDebug = false;
    EXPECT_FALSE(Logged(e, "hidden"));
    EXPECT_TRUE(Logged(e, "shown"));
    // The order is part of the check: Tablet comes before Phone.
    EXPECT_EQ(game::Enums::AllValues<game::ENUM_Device_Type>(),
              (std::vector{game::ENUM_Device_Type::Tablet, game::ENUM_Device_Type::Phone}));
}

}  // namespace
