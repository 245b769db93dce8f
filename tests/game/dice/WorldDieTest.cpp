// The world die: the model of each face count, the greyed and rolled looks, the face turned up for
// each value, and the selection.
#include "DiceTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

using namespace dice_test;
using engine::Vector3;
using game::WorldDieController;

namespace {

// Checks the world die in two layers. The static FaceRotation lookup is tested alone, one face
// count and value at a time, and then die 0 of the scene built by DiceScene is driven through
// Init, SetValue, SpendDie and SetSelected. Both layers share the six-face fallback for unlisted
// face counts. Colour, roll and scale changes take engine time, so those tests let frames pass
// before comparing the end state.
struct FaceCase {
    int faceCount;
    int value;
    Vector3 rotation;
};

class FaceRotation : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceRotation, TurnsTheModelToShowTheValue) {
    auto rotation = WorldDieController::FaceRotation(GetParam().faceCount, GetParam().value);
    // Stops here when the lookup gives nothing, since the next line dereferences the result.
    ASSERT_TRUE(rotation);
    EXPECT_EQ(*rotation, GetParam().rotation);
}

// The first and last row of every table, and a few between.
INSTANTIATE_TEST_SUITE_P(
    Table, FaceRotation,
    ::testing::Values(FaceCase{4, 1, {0, 0, 0}}, FaceCase{4, 4, {0, 270, 0}}, FaceCase{6, 1, {0, -90, 0}},
                      FaceCase{6, 3, {-90, 0, 0}}, FaceCase{6, 6, {0, 90, 0}}, FaceCase{8, 1, {-125, 0, 0}},
                      FaceCase{8, 5, {235, 0, 180}}, FaceCase{8, 8, {55, 0, 0}},
                      FaceCase{10, 1, {331.97577f, 337.20435f, 191.16997f}},
                      FaceCase{10, 10, {0, 269.99982f, 25.000175f}},
                      FaceCase{12, 1, {7.419944f, 210.81306f, 41.52414f}},
                      FaceCase{12, 12, {351.30338f, 30.354109f, 74.426605f}}, FaceCase{20, 1, {-70, -65, 125}},
                      FaceCase{20, 13, {-35, 205, 165}}, FaceCase{20, 20, {70, 120, -55}},
                      // an unlisted face count uses the six-face table
                      FaceCase{7, 3, {-90, 0, 0}}, FaceCase{0, 6, {0, 90, 0}}),
    [](const auto& param_info) {
        // Parameter names must be unique within the suite: the fallback row becomes Faces7Value3
        // and so does not clash with Faces6Value3.
        return "Faces" + std::to_string(param_info.param.faceCount) + "Value" + std::to_string(param_info.param.value);
    });

// Values run from 1 to the face count. Zero, negatives and one past the last face give no
// rotation, so callers have to test the result before using it.
TEST(FaceRotationBounds, EveryTableHoldsExactlyItsFaces) {
    for (int faces : {4, 6, 8, 10, 12, 20}) {
        SCOPED_TRACE(faces);
        for (int value = 1; value <= faces; ++value) EXPECT_TRUE(WorldDieController::FaceRotation(faces, value));
        EXPECT_FALSE(WorldDieController::FaceRotation(faces, 0));
        EXPECT_FALSE(WorldDieController::FaceRotation(faces, faces + 1));
        EXPECT_FALSE(WorldDieController::FaceRotation(faces, -1));
    }
    // 9 is not a listed face count, so the lookup uses six faces, and 7 is past their end although
    // it is below 9.
    EXPECT_FALSE(WorldDieController::FaceRotation(9, 7));  // the six-face table
}

class WorldDie : public DiceScene {
protected:
    void SetUp() override { Build(); }
    // Build loads the scene without calling InitDice, so the die's object is switched on here by
    // hand.
    WorldDieController& Die0() {
        World(0).gameObject().SetActive(true);
        return World(0);
    }
    // Reads the active flag of all six models, so comparing with a one-entry list also proves that
    // the other five are hidden.
    std::vector<engine::GameObject*> ShownModels(WorldDieController& die) {
        std::vector<engine::GameObject*> shown;
        for (auto* model : {&die.die4, &die.die6, &die.die8, &die.die10, &die.die12, &die.die20})
            if ((*model)->activeSelf()) shown.push_back(model->get());
        return shown;
    }
};

// The second Init has to undo the first: the six-face model is hidden again, and die() and
// dieRend() move on to the twelve-face one.
TEST_F(WorldDie, InitShowsOnlyTheChosenModelAtRestGreyed) {
    WorldDieController& die = Die0();
    die.faceCount = 6;
    die.Init({1, 2, 3});  // a 6-face die first ...
    die.faceCount = 12;
    die.Init({4, 5, -3});  // ... re-initialised as a 12-face die
    EXPECT_EQ(ShownModels(die), (std::vector<engine::GameObject*>{die.die12.get()}));
    EXPECT_EQ(die.die(), die.die12.get());
    EXPECT_EQ(die.dieRend(), die.rend12.get());
    EXPECT_EQ(die.transform().position(), (Vector3{4, 5, -3}));
    EXPECT_FALSE(die.animator->GetBool("ready"));
    // The grey is blended in over blendColorDuration; the extra 0.05 s is three frames of margin.
    Seconds(die.blendColorDuration + 0.05f);
    const float grey = die.grayedLevel;
    EXPECT_EQ(die.rend12->color(), (engine::Color{grey, grey, grey, 1}));
}

// The model falls back the same way as the rotation table, so the turn looked up for 7 faces fits
// the model on show.
TEST_F(WorldDie, AnUnlistedFaceCountShowsTheSixFaceModel) {
    WorldDieController& die = Die0();
    die.faceCount = 7;
    die.Init({});
    EXPECT_EQ(ShownModels(die), (std::vector<engine::GameObject*>{die.die6.get()}));
}

TEST_F(WorldDie, SetValueRollsInFullColourAndTheSettledRollTurnsTheFaceUp) {
    WorldDieController& die = Die0();
    die.faceCount = 6;
    die.Init({});
    Seconds(0.5f);
    die.SetValue(3);
    EXPECT_TRUE(die.animator->GetBool("Roll"));
    EXPECT_TRUE(die.animator->GetBool("ready"));
    EXPECT_FALSE(die.animator->GetBool("Drop"));
    EXPECT_EQ(die.dieValue, 3);
    Seconds(die.blendColorDuration + 0.05f);
    EXPECT_EQ(die.rend6->color(), (engine::Color{1, 1, 1, 1}));

    // The roll animation's event turns the face up as it settles.
    Seconds(1.0f);
    // -90 about x is the six-face row for value 3. SetValue only starts the roll, so the turn can
    // be checked only after the animation has had time to run.
    EXPECT_EQ(die.die6->transform().localRotation(), engine::Quaternion::Euler({-90, 0, 0}));

    die.SpendDie();
    EXPECT_TRUE(die.animator->GetBool("Drop"));
}

// A 4-face die has no row for 5, so DisplayValue must keep the turn it made for 2.
TEST_F(WorldDie, AValueOutsideTheTableLeavesTheTurnAlone) {
    WorldDieController& die = Die0();
    die.faceCount = 4;
    die.Init({});
    die.dieValue = 2;
    die.DisplayValue();
    const engine::Quaternion turned = die.die4->transform().localRotation();
    die.dieValue = 5;
    die.DisplayValue();
    EXPECT_EQ(die.die4->transform().localRotation(), turned);
}

// The effect switches at once, while the scale needs the 0.1 s (six frames) to reach 1.2 and again
// to return to 1.
TEST_F(WorldDie, SelectionShowsTheEffectAndGrowsTheDieThenReverses) {
    WorldDieController& die = Die0();
    die.SetSelected(true);
    EXPECT_TRUE(die.selectedFx->gameObject().activeSelf());
    EXPECT_TRUE(die.selectedFx->isPlaying());
    Seconds(0.1f);
    EXPECT_EQ(die.transform().localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    die.SetSelected(false);
    EXPECT_FALSE(die.selectedFx->gameObject().activeSelf());
    Seconds(0.1f);
    EXPECT_EQ(die.transform().localScale(), Vector3::One());
}

}  // namespace
