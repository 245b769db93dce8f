// The dice bar: taking the shop's slots over at a battle start, recharging by face count, rolling
// within the bounds the save allows, spending, rerolling, locking, upgrading and unlocking, and
// the world die that rests at the bar element's screen place and follows a dragging finger.
#include <climits>
#include <set>

#include "DiceTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

using namespace dice_test;
using game::DiceController;

namespace {

// The first slot's seed is 6 and the others' is 0, and a face count of 0 means locked. A locked
// die shows its constraint text in place of the cooldown image.
TEST_F(DiceScene, FreshInstallSeedsOneSixFacedDieAndLocksTheOthers) {
    Start();
    const int expected[] = {6, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Saved("amountDiceList_" + std::to_string(i)), expected[i]);
        EXPECT_EQ(Die(i).diceStatus->maxValue, expected[i]);
        EXPECT_EQ(Die(i).diceStatus->lockedDice, i > 0);
        EXPECT_TRUE(Die(i).gameObject().activeSelf());  // the bar shows
        EXPECT_EQ(Die(i).constraintText->gameObject().activeSelf(), i > 0);
        EXPECT_EQ(Die(i).cooldownImage->gameObject().activeSelf(), i == 0);
    }
    EXPECT_EQ(Die(1).constraintText->text, "Locked");
    ASSERT_EQ(bar->diceStatus().size(), 5u);
    // Bar and die share one status object, so a change made through either is seen by both.
    EXPECT_EQ(bar->diceStatus()[0].get(), Die(0).diceStatus.get());
}

TEST_F(DiceScene, SavedFaceCountsAreKeptAndLockedDiceNeverRoll) {
    Start({8, 4, 0, 0, 0});
    EXPECT_EQ(Saved("amountDiceList_0"), 8);  // not seeded over
    EXPECT_EQ(Die(1).diceStatus->maxValue, 4);
    // Six times the 5 s that a D8's neighbour with 4 faces needs, and well over the D8's 6 s, so
    // any die able to roll has done so.
    Seconds(30.0f);
    EXPECT_TRUE(Die(0).ready);
    EXPECT_TRUE(Die(1).ready);
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(Die(i).ready);
        EXPECT_EQ(Die(i).currentCD(), 0.0f);
        EXPECT_FALSE(World(i).gameObject().activeSelf());  // never placed, never shown
    }
}

TEST_F(DiceScene, HideDiceHidesTheBarAndStopsTheRecharge) {
    Start({6, 6, 0, 0, 0});
    Seconds(1.0f);
    bar->HideDice();
    for (const auto& die : bar->dices) EXPECT_FALSE(die->gameObject().activeSelf());
    // Die 1 is watched because it is about 1 s into its 5 s recharge, while die 0 has rolled by
    // now. Ten more seconds would complete the recharge twice over if it still ran.
    const float recharge = Die(1).currentCD();
    Seconds(10.0f);
    EXPECT_EQ(Die(1).currentCD(), recharge);
    EXPECT_FALSE(Die(1).ready);
}

// The saved values are typed, so a case can store text or a float where a face count belongs. The
// logged entries are matched as parts of the error lines, in slot order.
struct DamagedSlotsCase {
    const char* name;
    std::vector<engine::PrefValue> saved;  // slots 0, 1, ...; the rest absent
    std::vector<int> faceCounts;           // what the bar takes over, slot by slot
    std::vector<std::string> logged;       // one error line for each damaged slot, naming key and value
};

class DamagedSlots : public DiceScene, public ::testing::WithParamInterface<DamagedSlotsCase> {};

// Only what holds no sound value is seeded: a damaged slot takes its seed, with one line; every
// other slot and key keeps what it holds.
TEST_P(DamagedSlots, TakeTheirSeedAloneWithOneLineEach) {
    const DamagedSlotsCase& c = GetParam();
    // The slots have to be written before InitDice, which reads them and writes the seeds back.
    for (size_t i = 0; i < c.saved.size(); ++i) e.prefs().Set("amountDiceList_" + std::to_string(i), c.saved[i]);
    // An unrelated key, set to prove that repairing a slot does not reset the rest of the save.
    e.prefs().Set("totalCoins", 77);
    Build();
    e.world().CreateObject("GameManager").AddComponent<game::GameManager>()._diceData =
        DiceOnlyAssets().content->dice->catalog;
    // The errors are expected here, so they are kept off the console; the log still records them
    // for the checks below.
    e.log().echoErrors = false;
    bar->InitDice();

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const int expected = c.faceCounts[static_cast<size_t>(i)];
        EXPECT_EQ(Die(i).diceStatus->maxValue, expected);
        EXPECT_EQ(Die(i).diceStatus->lockedDice, expected == 0);
        // Compared as a PrefValue, not read as an int: in the float case 6.0f and its seed 6 are
        // the same number, and the stored kind is what tells them apart.
        EXPECT_EQ(e.prefs().Get("amountDiceList_" + std::to_string(i)), engine::PrefValue(expected));
    }
    EXPECT_EQ(e.prefs().Get("totalCoins"), engine::PrefValue(77));
    std::vector<std::string> errors;
    for (const auto& line : e.log().lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    // Fatal on a mismatch, because the loop below indexes the expected lines by the number of
    // errors found.
    ASSERT_EQ(errors.size(), c.logged.size()) << (errors.empty() ? "" : errors.front());
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(c.logged[i]), std::string::npos) << errors[i];
}

// Traced for {6, 7, -3, 12}: 6 and 12 are kept, 7 and -3 each become the seed 0 with one error
// line, and the absent fifth slot becomes 0 without a line.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSlots,
    ::testing::Values(
        DamagedSlotsCase{"TextInTheFirstSlotKeepsTheSecondSlotsD8", {std::string("six"), 8}, {6, 8, 0, 0, 0},
                         {"Saved dice slot \"amountDiceList_0\" holds \"six\", not a face count; the slot starts again from 6"}},
        DamagedSlotsCase{"AHundredThousandFacesIsNoDieKind", {6, 100000, 4}, {6, 0, 4, 0, 0},
                         {"\"amountDiceList_1\" holds 100000, which is no die kind's face count (4, 6, 8, 10, 12, 20)"}},
        DamagedSlotsCase{"SevenAndNegativeFaces", {6, 7, -3, 12}, {6, 0, 0, 12, 0},
                         {"\"amountDiceList_1\" holds 7", "\"amountDiceList_2\" holds -3"}},
        DamagedSlotsCase{"AFloatIsNoFaceCount", {6.0f, 20}, {6, 20, 0, 0, 0}, {"\"amountDiceList_0\" holds 6, not a face count"}},
        // The first slot reads 0 only before a fresh install's seeding: seeded without a word.
        DamagedSlotsCase{"ALockedFirstSlotIsSeeded", {0, 8}, {6, 8, 0, 0, 0}, {}},
        DamagedSlotsCase{"AbsentSlotsAreSeededSilently", {8}, {8, 0, 0, 0, 0}, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct RechargeCase {
    int faceCount;
    float seconds;
};

class Recharge : public DiceScene, public ::testing::WithParamInterface<RechargeCase> {};

// Die 1 recharges from empty; the roll comes on the first frame that finds the recharge complete.
TEST_P(Recharge, LastsTheBaseCooldownTimesTheFaceCountFactor) {
    // Die 1 is timed because the first die of the bar starts with its recharge nearly complete.
    Start({6, GetParam().faceCount, 0, 0, 0});
    EXPECT_FLOAT_EQ(Die(1).cooldown, GetParam().seconds);
    const float took = SecondsUntilReady(1);
    EXPECT_GE(took, GetParam().seconds);
    // Two frames at 60 per second are allowed, since a roll has to wait for a frame: a D8 must be
    // ready between 6.0 s and about 6.03 s.
    EXPECT_LE(took, GetParam().seconds + 2.0f / 60.0f);
}

// With the base of 5 s the factors are 1 for 4 and 6 faces, 1.2 for 8, 1.35 for 10, 1.5 for 12 and
// 2 for 20; for example 5 × 1.35 = 6.75 s.
INSTANTIATE_TEST_SUITE_P(Table, Recharge,
                         ::testing::Values(RechargeCase{4, 5.0f}, RechargeCase{6, 5.0f}, RechargeCase{8, 6.0f},
                                           RechargeCase{10, 6.75f}, RechargeCase{12, 7.5f}, RechargeCase{20, 10.0f}),
                         [](const auto& param_info) { return "Faces" + std::to_string(param_info.param.faceCount); });

// A save cannot bring such a die into the bar (the shop reseeds a damaged slot), but a status set
// otherwise still recharges in the base cooldown.
TEST_F(DiceScene, AFaceCountTheFactorTableLacksKeepsTheBaseCooldown) {
    Start({6, 4, 0, 0, 0});
    Die(1).diceStatus->maxValue = 7;
    // Set back to the base before Init runs again, so the result shows what Init makes of 5 s and
    // not of a value already scaled.
    Die(1).cooldown = 5.0f;
    Die(1).Init();
    EXPECT_FLOAT_EQ(Die(1).cooldown, 5.0f);
}

TEST_F(DiceScene, TheFirstDieOfTheBarRollsAfterOnePercentOfItsCooldown) {
    Start({6, 6, 0, 0, 0});
    // 99 % of 5 s is 4.95 s, which leaves 0.05 s, or about three frames; the 0.1 s limit below
    // leaves room for frame rounding.
    EXPECT_FLOAT_EQ(Die(0).currentCD(), 4.95f);
    EXPECT_EQ(Die(1).currentCD(), 0.0f);
    EXPECT_LE(SecondsUntilReady(0), 0.1f);
    EXPECT_FALSE(Die(1).ready);
}

TEST_F(DiceScene, ARollShowsTheValueAndCountsInTheSave) {
    Start();
    // Set after the start and before the roll, so the 5 read at the end is this one roll added to
    // 4.
    e.prefs().Set("NbOfRoll", 4);
    SecondsUntilReady(0);
    DiceController& die = Die(0);
    EXPECT_TRUE(die.valueText->gameObject().activeSelf());
    EXPECT_EQ(die.valueText->text, std::to_string(die.value));
    EXPECT_FALSE(die.coolDownParent->activeSelf());
    EXPECT_EQ(die.currentCD(), 0.0f);
    EXPECT_EQ(World(0).dieValue, die.value);
    EXPECT_TRUE(World(0).animator->GetBool("reset"));
    EXPECT_EQ(Saved("NbOfRoll"), 5);
}

TEST_F(DiceScene, ASpentDieRechargesAgainAndARerollReadiesItAtOnce) {
    Start();
    SecondsUntilReady(0);
    DiceController& die = Die(0);
    die.SpendDice();
    EXPECT_FALSE(die.ready);
    EXPECT_FALSE(die.valueText->gameObject().activeSelf());
    EXPECT_TRUE(die.coolDownParent->activeSelf());
    EXPECT_TRUE(World(0).animator->GetBool("Drop"));
    Seconds(2.5f);
    // Half of the 5 s has passed. One frame is worth about 0.003 of the fill, so the tolerance
    // covers a few frames.
    EXPECT_NEAR(die.cooldownImage->fillAmount(), 0.5f, 0.01f);
    ASSERT_TRUE(die.cooldownSecondsText);
    EXPECT_EQ(die.cooldownSecondsText->text, "3") << "2.5 s left, shown in whole seconds rounded up";

    // Read again just before the reroll, as the first roll has already been counted.
    const int rolls = Saved("NbOfRoll");
    die.SpendDice();  // a reroll card spends, then rolls at once
    die.RollDice();
    EXPECT_TRUE(die.ready);
    EXPECT_EQ(Saved("NbOfRoll"), rolls + 1);
    // Spending sets the world die's Drop flag and rolling clears it, so a rerolled die does not
    // stay in its dropped state.
    EXPECT_FALSE(World(0).animator->GetBool("Drop"));
}

TEST_F(DiceScene, TheRollCounterStopsAtTheTopOfADamagedSave) {
    Start();
    // One more would overflow a signed int, so the counter has to hold its value instead of
    // wrapping to a negative count, which would raise the minimum roll again.
    e.prefs().Set("NbOfRoll", INT_MAX);
    Die(0).RollDice();
    EXPECT_EQ(Saved("NbOfRoll"), INT_MAX);
}

struct MinimumCase {
    const char* name;
    bool firstShot;
    int firstTimePlaying;
    int nbOfRoll;
    int minimum;
};

class RollMinimum : public ::testing::TestWithParam<MinimumCase> {};

// The rules apply in order: a first shot gives 2 whatever the save says; otherwise a flag of 0
// gives 3; otherwise fewer than 15 rolls give 2 and 15 or more give 1. The function works on its
// arguments alone, so no scene is built.
TEST_P(RollMinimum, FollowsTheFirstShotTheFirstLossAndTheRollCount) {
    const MinimumCase& c = GetParam();
    EXPECT_EQ(DiceController::RollMinimum(c.firstShot, c.firstTimePlaying, c.nbOfRoll), c.minimum);
}

INSTANTIATE_TEST_SUITE_P(Table, RollMinimum,
                         ::testing::Values(MinimumCase{"FirstShotOpening", true, 0, 0, 2},
                                           MinimumCase{"FirstShotVeteran", true, 1, 100, 2},
                                           MinimumCase{"OpeningBattle", false, 0, 100, 3},
                                           MinimumCase{"AfterLossNoRolls", false, 1, 0, 2},
                                           MinimumCase{"AfterLoss14Rolls", false, 1, 14, 2},
                                           MinimumCase{"AfterLoss15Rolls", false, 1, 15, 1},
                                           MinimumCase{"AfterLossOddFlag", false, 7, 40, 1}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

/// Every value die 0 gives in `rolls` rolls (its first roll excluded) with the save as given.
std::set<int> RolledValues(game::DiceController& die, int firstTimePlaying, int nbOfRoll, int rolls = 400) {
    // Thrown away because a first roll has a minimum of 2 whatever the save holds, which would put
    // a 2 into the opening battle's set of 3 to 6.
    die.RollDice();  // the die's first roll of the scene
    std::set<int> seen;
    for (int i = 0; i < rolls; ++i) {
        engine::Prefs::SetInt("FirstTimePlaying", firstTimePlaying);
        // Written again before each roll, since a roll adds one to the count: starting from 14,
        // the second roll would already see 15 and could give a 1.
        engine::Prefs::SetInt("NbOfRoll", nbOfRoll);
        die.RollDice();
        seen.insert(die.value);
    }
    return seen;
}

TEST_F(DiceScene, RollsStayWithinTheMinimumAndTheFaceCount) {
    Start();
    EXPECT_EQ(RolledValues(Die(0), 0, 0), (std::set<int>{3, 4, 5, 6}));
    // 14 and 15 lie on either side of the limit at which a 1 becomes possible.
    EXPECT_EQ(RolledValues(Die(0), 1, 14), (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(RolledValues(Die(0), 1, 15), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DiceRoll, TheFirstRollOfADieInTheOpeningBattleLiesInTwoToSix) {
    std::set<int> firsts;
    // A die has one first roll per scene, so a fresh engine is built for each sample. The fixed
    // seeds make the outcome repeatable.
    for (int seed = 1; seed <= 60; ++seed) {
        engine::EngineConfig config;
        config.seed = static_cast<std::uint32_t>(seed);
        engine::Engine run(std::move(config));
        run.log().echoErrors = false;  // no touch manager here: each roll's lookup of it is logged
        auto& status = run.world().CreateObject("Die").AddComponent<game::DiceStatus>();
        auto& die = status.gameObject().AddComponent<DiceController>();
        // The roll takes its upper bound from this status, and no bar is here to assign it.
        die.diceStatus = status;
        die.RollDice();
        firsts.insert(die.value);
    }
    // The 2 shows that the first-shot minimum wins over the opening battle's 3.
    EXPECT_EQ(firsts, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(DrawValue, NeverLeavesTheFaces) {
    engine::Engine e;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(DiceController::DrawValue(2, 0), 1);  // a die without faces (unlocked by hand)
        // When the minimum exceeds the face count, the face count wins: minimum 3 with 2 faces
        // gives 2. With 0 faces the result is still 1.
        EXPECT_EQ(DiceController::DrawValue(3, 2), 2);
        // An exclusive upper bound of faces + 1 would overflow here, so the test asks only for a
        // positive result.
        const int huge = DiceController::DrawValue(1, INT_MAX);
        EXPECT_GE(huge, 1);
    }
}

struct UpgradeCase {
    int from, to;
};

class Upgrade : public DiceScene, public ::testing::WithParamInterface<UpgradeCase> {};

// One call moves a die up one step: 4 becomes 6 and 6 becomes 8. From 8 on nothing changes, and a
// larger die is not cut down to 8 either.
TEST_P(Upgrade, AddsTwoFacesBelowEight) {
    Start({GetParam().from, 0, 0, 0, 0});
    bar->UpgradeDice(Die(0));
    EXPECT_EQ(Die(0).diceStatus->maxValue, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Table, Upgrade,
                         ::testing::Values(UpgradeCase{4, 6}, UpgradeCase{6, 8}, UpgradeCase{8, 8}, UpgradeCase{10, 10},
                                           UpgradeCase{12, 12}, UpgradeCase{20, 20}),
                         [](const auto& param_info) { return "From" + std::to_string(param_info.param.from); });

TEST_F(DiceScene, UnlockDiceUnlocksOnlyTheEarliestLockedDie) {
    Start({6, 4, 0, 0, 0});
    bar->UnlockDice();
    // Slots 2, 3 and 4 start locked, so slot 2 is the earliest. Its display has to switch along
    // with the flag.
    EXPECT_FALSE(Die(2).diceStatus->lockedDice);
    EXPECT_FALSE(bar->diceStatus()[2]->lockedDice);
    EXPECT_FALSE(Die(2).constraintText->gameObject().activeSelf());
    EXPECT_TRUE(Die(2).cooldownImage->gameObject().activeSelf());
    EXPECT_TRUE(Die(3).diceStatus->lockedDice);
    EXPECT_TRUE(Die(4).diceStatus->lockedDice);
}

TEST_F(DiceScene, UnlockDiceWithNothingLockedChangesNothing) {
    Start({6, 6, 6, 6, 6});
    Seconds(1.0f);
    // Die 1 is about 1 s into its recharge, so a renewed Init would show as a changed value.
    const float recharge = Die(1).currentCD();
    bar->UnlockDice();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Die(i).diceStatus->lockedDice);
    EXPECT_EQ(Die(1).currentCD(), recharge);  // no die was re-initialised
}

TEST_F(DiceScene, ARollDropsATapSelectionButNotADrag) {
    Start({6, 6, 0, 0, 0});
    SecondsUntilReady(0);
    // The two halves differ only in isDragging: the same selected die is let go when it was merely
    // tapped and kept while a finger is dragging it.
    touch->dieDragged = Die(0);
    touch->isDragging = false;
    Die(1).RollDice();
    EXPECT_FALSE(touch->dieDragged);

    touch->dieDragged = Die(0);
    touch->isDragging = true;
    Die(1).RollDice();
    EXPECT_EQ(touch->dieDragged.get(), &Die(0));
}

// With the camera at z = -20 the world die rests at depth 17, 3 units in front of the battlefield,
// where the bar element shows on the screen.
TEST_F(DiceScene, TheWorldDieRestsAtTheBarElementsScreenPlace) {
    Start({6, 6, 0, 0, 0});
    Frames(1);
    EXPECT_FALSE(World(1).gameObject().activeSelf());  // placed 0.1 s after the battle start
    // Together with the frame above this passes the 0.1 s delay, after which the world die is
    // placed and shown.
    Seconds(0.15f);
    auto* camera = engine::Camera::main();
    const engine::Vector3 bar1 = Die(1).transform().position();
    // The bar element's position is in screen pixels, so the world die is projected back to the
    // screen for the comparison.
    const engine::Vector3 screen = camera->WorldToScreenPoint(World(1).transform().position());
    EXPECT_NEAR(screen.x, bar1.x, 0.01f);
    EXPECT_NEAR(screen.y, bar1.y, 0.01f);
    // The camera's -20 plus the depth of 17.
    EXPECT_NEAR(World(1).transform().position().z, -3.0f, 1e-4f);
    // The resting place is also recorded, as it is where a reset die returns to.
    EXPECT_EQ(Die(1).worldOriginalPos(), World(1).transform().position());
    EXPECT_EQ(World(1).faceCount, 6);
}

// The first die rolls before its world die is placed; the placement must not grey it out again.
TEST_F(DiceScene, TheFirstDieStillLooksRolledAfterItsWorldDieIsPlaced) {
    Start();
    // The first die needs about 0.05 s to roll and the placement comes at 0.1 s, so this order of
    // events arises at each battle start.
    SecondsUntilReady(0);
    Seconds(0.5f);
    EXPECT_TRUE(Die(0).ready);
    EXPECT_TRUE(World(0).animator->GetBool("ready"));
    EXPECT_EQ(World(0).dieRend()->color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(DiceScene, ADraggedWorldDieFloatsAboveTheFingerAndComesBackOnRelease) {
    Start();
    SecondsUntilReady(0);
    // Waits past the placement at 0.1 s; taken earlier, the rest position would not be the final
    // one.
    Seconds(0.2f);
    const engine::Vector3 rest = World(0).transform().position();
    const engine::Vector3 barPlace = Die(0).transform().position();
    Die(0).StartDrag();
    e.input().QueuePointerMove(270.0f, 480.0f);  // the screen's centre
    Frames(1);
    const engine::Vector3 at = World(0).transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    // The screen's centre maps to world (0, 0), so the 3 is the lift that keeps the die visible
    // above the finger. The depth stays that of the resting place.
    EXPECT_NEAR(at.y, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, rest.z);

    // Dragging ends first, so that no later frame moves the die back to the finger after the
    // reset. No frame runs before the checks: the return is immediate.
    Die(0).StopDrag();
    Die(0).ResetDie();
    EXPECT_EQ(World(0).transform().position(), rest);
    EXPECT_EQ(Die(0).transform().position(), barPlace);
    EXPECT_FALSE(Die(0).draging());
}

}  // namespace
