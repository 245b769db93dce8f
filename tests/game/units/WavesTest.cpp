// The wave data's position and rates, and the wave routine's timeline.
#include <optional>
#include <vector>

#include "game/flow/UIManager.h"
#include "game/units/BattleFixture.h"

using namespace engine;
using namespace game;
using battle_fixture::BattleFixture;

namespace {

/// A wave of `steps` (delay, count) pairs.
EnemyWave Wave(std::shared_ptr<const Template> type, std::vector<std::pair<float, int>> steps, float wait = 0) {
    EnemyWave w;
    // The pair holds the delay first, but EnemySpawn takes the count before the delay. The pair
    // {2, 3} therefore becomes three units after 2 s, and swapping the two here would still
    // compile.
    for (auto [delay, count] : steps) w.wave.push_back(EnemySpawn{type, count, delay});
    w.waveCompleteWaitTime = wait;
    return w;
}

// The test and the wave routine share one settings object. A test can therefore fill in enemyWaves
// after construction, as long as it does so before StartBattle, and can read the position the
// routine has reached from the same object.
class WavesTest : public BattleFixture {
protected:
    WavesTest() {
        units->Init();
        units->waveSettings = settings;
        units->timeline.setFill = [this](float fill) { fills.push_back(fill); };
        // The wave number is read at the moment of the call, so the list also shows whether the
        // position had already moved on when the announcement came.
        units->timeline.updateWavesColor = [this] { announced.push_back(settings->wave); };
    }

    /// Runs frame by frame until the enemy list reaches `count`; the time it did, or none.
    std::optional<float> TimeWhenEnemiesReach(size_t count, float limit = 30) {
        // The count is checked before the step, so a count already reached returns the present
        // time without advancing the clock. At 60 frames a second, the default limit of 30 s
        // allows 1800 steps.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            // Dead enemies leave the list, so the kills are added back and `count` means enemies
            // set out since the start. After one kill, a count of 2 is met by a list holding one
            // enemy.
            if (units->enemyUnits.size() + killed >= count) return Now();
            e.Step();
        }
        return std::nullopt;
    }
    void KillEnemies() {
        // The loop relies on a fatal hit taking the unit off the list at once. A unit that
        // outlived 1000 damage would stay in front, be hit again and be counted as another kill.
        while (!units->enemyUnits.empty()) {
            units->enemyUnits.front()->TakeHit(1000);
            ++killed;
        }
    }

    // Member initialisers run before the constructor's body, so the object exists by the time it
    // is handed to `units`, although it is declared further down.
    std::shared_ptr<EmenyWaveSettings> settings = std::make_shared<EmenyWaveSettings>();
    std::vector<float> fills;
    std::vector<int> announced;
    size_t killed = 0;
};

TEST_F(WavesTest, GroupsAppearAfterTheirDelaysAndTheFillLeadsEachGroup) {
    // A delay counts from the group before it, not from the start of the battle: the first group
    // is due at 2 s and the second at 2 + 1 = 3 s. The third group belongs to wave 2 and enters
    // here only through the totals.
    settings->enemyWaves = {Wave(soldier, {{2, 3}, {1, 2}}), Wave(soldier, {{1, 1}})};
    units->StartBattle();
    auto first = TimeWhenEnemiesReach(3);
    auto second = TimeWhenEnemiesReach(5);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(*first, 2.0f, 0.05f);
    EXPECT_NEAR(*second, 3.0f, 0.05f);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills[0], 0.0f);
    EXPECT_FLOAT_EQ(fills[1], 1.0f / (2.0f * 2.0f)) << "half of wave 1 of two waves";
    // waveUnits counts waves from 0, while settings->wave counts them from 1. Wave 1's 3 + 2 units
    // are in entry 0.
    ASSERT_GE(units->waveUnits.size(), 1u);
    EXPECT_EQ(units->waveUnits[0].size(), 5u) << "wave 1's list holds both of its groups";
    EXPECT_EQ(units->totalEnemiesLevel, 6);
    // Two waves share the whole bar equally, 1 / 2 each, regardless of how many groups or units
    // they hold.
    EXPECT_FLOAT_EQ(units->percentOneWave, 0.5f);
}

// Wave 1 sets out one enemy at once; wave 2 its enemy 1 s after the pause. The pause checks whole
// seconds: it ends at the first check after the wave's last enemy died, or once the wait time,
// rounded up to whole seconds, has run out.
struct PauseCase {
    const char* name;
    float waitTime;
    // Time on the test clock, not a span since the enemy appeared; without a value the enemy
    // survives.
    std::optional<float> killAt;  // when wave 1's enemy dies
    float secondWaveAt;
};

class WavePauseTest : public WavesTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(WavePauseTest, EndsWhenTheWaveIsClearedOrItsWaitTimeHasRunOut) {
    const PauseCase& c = GetParam();
    settings->enemyWaves = {Wave(soldier, {{0, 1}}, c.waitTime), Wave(soldier, {{1, 1}})};
    units->StartBattle();
    // Wave 1's enemy must be out before the kill, since KillEnemies does nothing on an empty list
    // and the case would silently turn into one with a survivor.
    ASSERT_TRUE(TimeWhenEnemiesReach(1));
    if (c.killAt) {
        // Some time has already passed while waiting for the first enemy, so only the rest up to
        // killAt is run.
        Run(*c.killAt - Now());
        KillEnemies();
    }
    // The total of 2 is reached by wave 2's enemy whether or not wave 1's is still alive, because
    // kills stay in the count.
    auto second = TimeWhenEnemiesReach(2);
    ASSERT_TRUE(second);
    EXPECT_NEAR(*second, c.secondWaveAt, 0.05f);
    // Exactly one entry: the first wave starts without an announcement through this callback.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], 2) << "the new wave is announced after the pause";
    EXPECT_EQ(units->waveUnits.size(), 2u);
}

// Each expected time is the end of the pause plus wave 2's own delay of 1 s. A kill at 2.5 s is
// noticed at the check at 3 s, giving 4; a kill at 0.5 s is noticed at 1 s, giving 2. With a
// survivor, a wait of 3 s gives 3 + 1 = 4, and 2.5 s rounds up to the same. A wait of 0 leaves
// just the delay, 1.
INSTANTIATE_TEST_SUITE_P(Timeline, WavePauseTest,
                         ::testing::Values(PauseCase{"ClearedBetweenChecks", 10, 2.5f, 4},
                                           PauseCase{"ClearedBeforeTheFirstCheck", 10, 0.5f, 2},
                                           PauseCase{"SurvivorsWaitTheWholeTime", 3, std::nullopt, 4},
                                           PauseCase{"WaitRoundedUpToWholeSeconds", 2.5f, std::nullopt, 4},
                                           PauseCase{"NoWaitNoPause", 0, std::nullopt, 1}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WavesTest, TheRoutineEndsAfterTheLastGroupAndKeepsThePositionWithinTheLists) {
    settings->enemyWaves = {Wave(soldier, {{0, 1}, {0, 1}}), Wave(soldier, {{0, 2}})};
    units->StartBattle();
    ASSERT_TRUE(TimeWhenEnemiesReach(4));
    // Far longer than the zero delays need, so a routine that ran on past its last group would
    // show up as extra enemies or a moved position.
    Run(5);
    EXPECT_EQ(units->enemyUnits.size(), 4u);
    EXPECT_EQ(settings->wave, 2);
    // spawnId counts the groups handed out in the current wave from 1, and wave 2 has a single
    // group.
    EXPECT_EQ(settings->spawnId, 1);
    EXPECT_FALSE(settings->GetNextSpawn()) << "nothing is left to hand out";
    // Asking again at the end must leave the position alone, or later lookups by wave would point
    // past the list.
    EXPECT_EQ(settings->wave, 2);
    EXPECT_FLOAT_EQ(settings->GetBattleCompletionRate(), 1.0f) << "every group is out";
}

TEST_F(WavesTest, TheRateReachesOneWhenTheLastGroupIsOutAndStartsAgainAtZero) {
    settings->enemyWaves = {Wave(soldier, {{1, 1}, {1, 1}})};
    units->StartBattle();
    ASSERT_TRUE(TimeWhenEnemiesReach(1));
    EXPECT_FLOAT_EQ(settings->GetBattleCompletionRate(), 0.5f) << "one of the two groups out";
    ASSERT_TRUE(TimeWhenEnemiesReach(2));
    // One more frame lets the routine go on after the last group has appeared, before the rate is
    // read.
    e.Step();
    // Wave and spawnId alone would count one group fewer, because the group last handed out
    // normally counts as still waiting for its delay. The end of the routine has to make up that
    // last step.
    EXPECT_FLOAT_EQ(settings->GetBattleCompletionRate(), 1.0f) << "both groups out";
    EXPECT_EQ(UIManager::CompletionRateText(settings->GetBattleCompletionRate()), "100% enemy killed");
    settings->Init();
    EXPECT_FLOAT_EQ(settings->GetBattleCompletionRate(), 0.0f) << "a new battle starts from nothing";
}

TEST_F(WavesTest, WaveDataWithoutWavesSpawnsNothing) {
    units->StartBattle();
    Run(3);
    EXPECT_TRUE(units->enemyUnits.empty());
    EXPECT_TRUE(units->waveUnits.empty());
    // With no waves there is nothing to divide by; both rates answer 0 instead of NaN.
    EXPECT_FLOAT_EQ(settings->GetBattleCompletionRate(), 0.0f);
    EXPECT_FLOAT_EQ(settings->GetWaveCompletionRate(0), 0.0f);
}

TEST_F(WavesTest, GetNextSpawnMovesToTheNextWaveAndClearsTheWavesKills) {
    settings->enemyWaves = {Wave(soldier, {{1, 1}, {2, 2}}), Wave(soldier, {{3, 3}})};
    // No battle is started here: Init sets the position and the test plays the routine's part by
    // calling GetNextSpawn itself.
    settings->Init();
    EXPECT_EQ(settings->GetNextSpawn()->unitCount, 1);
    EXPECT_EQ(settings->GetNextSpawn()->unitCount, 2);
    // A value other than 0, so that the reset on entering wave 2 can be seen.
    units->enemiesKilledInWave = 4;
    EXPECT_EQ(settings->wave, 1) << "handing out the last step does not end the wave yet";
    auto next = settings->GetNextSpawn();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->unitCount, 3);
    EXPECT_EQ(settings->wave, 2);
    EXPECT_EQ(settings->spawnId, 1);
    EXPECT_EQ(units->enemiesKilledInWave, 0);
}

TEST_F(WavesTest, CompletionRatesCountFinishedWavesWholeAndTheCurrentOnesGroupsOut) {
    settings->enemyWaves = {Wave(soldier, {{0, 1}, {0, 1}}), Wave(soldier, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}),
                            Wave(soldier, {{0, 1}})};
    struct Case {
        int wave, spawnId;
        float battle;
    };
    // The expected rate is (wave - 1 + (spawnId - 1) / groups in the wave) / waves. For {2, 2}
    // that is (1 + 1/4) / 3, about 0.417. The group at spawnId is not counted, since it is still
    // waiting. At spawnId 0 the formula would give -1/6, hence the floor at 0.
    const Case cases[] = {
        {1, 1, 0.0f},                               // the first group waits for its delay
        {1, 2, (1.0f / 2) / 3},                      // one of two groups out
        {2, 2, 1.0f / 3 + (1.0f / 4) / 3},           // wave 1 done, one of four groups of wave 2 out
        {2, 1, 1.0f / 3},                            // wave 1 done, none of wave 2 yet
        {3, 1, 2.0f / 3},
        {1, 0, 0.0f},                                // before any hand-out: never negative
    };
    for (const Case& c : cases) {
        settings->wave = c.wave;
        settings->spawnId = c.spawnId;
        EXPECT_FLOAT_EQ(settings->GetBattleCompletionRate(), c.battle) << c.wave << "/" << c.spawnId;
    }
    settings->wave = 2;
    settings->spawnId = 2;
    // The argument is an index from 0, so 1 asks for wave 2, where one of four groups is out. Wave
    // 1 lies behind the current position and counts as complete.
    EXPECT_FLOAT_EQ(settings->GetWaveCompletionRate(1), 0.25f);
    EXPECT_TRUE(Logged("1 4")) << "done and total as a debug line";
    EXPECT_FLOAT_EQ(settings->GetWaveCompletionRate(0), 1.0f);
    EXPECT_FLOAT_EQ(settings->GetWaveCompletionRate(7), 0.0f) << "no wave 8";
}

TEST_F(WavesTest, TheCoinBoostFollowsTheCurrentWaveAndDefaultsToOne) {
    settings->currencyBoost = {1.0f, 1.5f};
    // The list is read at wave - 1: wave 2 gets 1.5, and wave 3 lies past the two entries and
    // falls back to 1.
    const std::pair<int, float> cases[] = {{1, 1.0f}, {2, 1.5f}, {3, 1.0f}};
    for (auto [wave, boost] : cases) {
        settings->wave = wave;
        EXPECT_FLOAT_EQ(settings->GetCurrencyBoost(), boost) << wave;
    }
}

}  // namespace
