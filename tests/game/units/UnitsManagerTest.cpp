// The units manager: bases, rows, the side lists, kill accounting, the two queries and the end of a
// battle.
#include <algorithm>
#include <vector>

#include "game/units/BattleFixture.h"

using namespace engine;
using namespace game;
using battle_fixture::BattleFixture;

namespace {

// Each test starts with both bases standing and both side lists empty, because Init runs before
// the body. The units come from the fixture's soldier template, and the tests drive them by direct
// calls and stepped frames.
class UnitsManagerTest : public BattleFixture {
protected:
    UnitsManagerTest() { units->Init(); }

    // Copies the world positions out in spawn order, so index i here matches index i of the
    // spawned list.
    static std::vector<Vector3> Positions(const std::vector<UnitRef>& spawned) {
        std::vector<Vector3> at;
        for (const UnitRef& u : spawned) at.push_back(u->transform().position());
        return at;
    }
    // Places one unit exactly where a test wants it: position and health are overwritten after the
    // spawn, so neither row placement nor the template's health matters. The unit still joins its
    // side's list, so the order of calls is the list order.
    UnitRef SpawnAt(bool player, Vector3 worldPosition, int health = 10) {
        UnitRef u = units->SpawnUnit(soldier, player);
        u->transform().SetPosition(worldPosition);
        u->SetHealthAmount(health);
        return u;
    }
};

TEST_F(UnitsManagerTest, BasesStandWhereTheBattlefieldExpectsThemWithFullHealth) {
    ASSERT_TRUE(units->myBase && units->enemyBase);
    const std::pair<Vector3, Vector3> bases[] = {{units->myBase->transform().position(), {0, -19, 0}},
                                                 {units->enemyBase->transform().position(), {0.25f, 27, 0}}};
    // One distance checks all three axes at once, depth included, with room for float rounding.
    for (auto [at, expected] : bases) EXPECT_LT(Vector3::Distance(at, expected), 1e-4f);
    EXPECT_TRUE(units->myBase->playerControlled());
    EXPECT_FALSE(units->enemyBase->playerControlled());
    EXPECT_EQ(units->enemyBase->healthAmount(), 100);
    EXPECT_TRUE(units->playerUnits.empty() && units->enemyUnits.empty()) << "bases are in neither list";
}

TEST_F(UnitsManagerTest, RowsOfTenThreeApartCentredOnThePosition) {
    // Offsets from the centre (10, 4) of every unit that does not stand alone in its row.
    struct Case {
        int quantity;
        std::vector<Vector2> offsets;  // in spawn order; a lone unit's x is checked separately
        int loneIndex = -1;            // the unit nudged at random, if any
    };
    // A full row of ten has nine gaps of 3, 27 in all, so it runs from -13.5 to 13.5 around the
    // centre.
    std::vector<Vector2> ten;
    for (int k = 0; k < 10; ++k) ten.push_back({-13.5f + 3.0f * static_cast<float>(k), 0});
    // Units beyond the tenth start a second row 3 higher in y. That row is centred on its own
    // count, not lined up with the first.
    auto withSecondRow = [&](std::vector<Vector2> second) {
        std::vector<Vector2> all = ten;
        all.insert(all.end(), second.begin(), second.end());
        return all;
    };
    // Twelve units make a full row plus a pair at -1.5 and 1.5. Eleven leave the unit at index 10
    // alone in its row, so its x is nudged. Zero and negative quantities must give an empty
    // result.
    const Case cases[] = {
        {3, {{-3, 0}, {0, 0}, {3, 0}}},
        {2, {{-1.5f, 0}, {1.5f, 0}}},
        {10, ten},
        {12, withSecondRow({{-1.5f, 3}, {1.5f, 3}})},
        {11, withSecondRow({{0, 3}}), 10},
        {1, {{0, 0}}, 0},
        {0, {}},
        {-4, {}},
    };
    const Vector3 centre{10, 4, 99};  // z plays no part in the placement
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        std::vector<UnitRef> spawned = units->SpawnUnits(soldier, false, c.quantity, centre);
        ASSERT_EQ(spawned.size(), c.offsets.size());
        std::vector<Vector3> at = Positions(spawned);
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].y, centre.y + c.offsets[i].y, 1e-4);
            EXPECT_NEAR(at[i].z, 0.0f, 1e-4) << "units stand on the bases' plane";
            // The default loneIndex of -1 equals no index, so rows without a lone unit are held to
            // their exact x.
            if (static_cast<int>(i) == c.loneIndex)
                EXPECT_LE(std::fabs(at[i].x - centre.x), 1.0f + 1e-4f) << "a lone unit stands up to 1 to a side";
            else
                EXPECT_NEAR(at[i].x, centre.x + c.offsets[i].x, 1e-4);
        }
        for (const UnitRef& u : spawned) u->Death();
    }
}

TEST_F(UnitsManagerTest, LoneUnitsSpreadBothWaysAroundTheCentre) {
    // The bounds start at the opposite ends of the nudge's range of -1 to 1, so the first sample
    // replaces both.
    float least = 1, most = -1;
    for (int i = 0; i < 40; ++i) {
        float x = units->SpawnUnits(soldier, true, 1, {0, 0, 0}).front()->transform().position().x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    // Each call spawns a single unit, so all forty are nudged. A nudge to one side only, or none
    // at all, would fail one of these two checks.
    EXPECT_LT(least, -0.2f);
    EXPECT_GT(most, 0.2f);
}

TEST_F(UnitsManagerTest, SpawnsWithoutAPositionStartInFrontOfTheSidesBase) {
    std::vector<UnitRef> player = units->SpawnUnits(soldier, true, 3);
    std::vector<UnitRef> enemy = units->SpawnUnits(soldier, false, 3);
    // The middle one of three has offset 0 in its row, so its x is the base's own x. The player's
    // row stands 2 above its base, at y -17, and the enemy's 5 below its base, at y 22.
    EXPECT_NEAR(player[1]->transform().position().x, 0.0f, 1e-4);
    EXPECT_NEAR(player[1]->transform().position().y, -19.0f + 2.0f, 1e-4);
    EXPECT_NEAR(enemy[1]->transform().position().x, 0.25f, 1e-4);
    EXPECT_NEAR(enemy[1]->transform().position().y, 27.0f - 5.0f, 1e-4);

    // Each joins its side's list in spawn order, with its side set.
    ASSERT_EQ(units->playerUnits.size(), 3u);
    ASSERT_EQ(units->enemyUnits.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(units->playerUnits[i].get(), player[i].get());
        EXPECT_EQ(units->enemyUnits[i].get(), enemy[i].get());
        EXPECT_TRUE(player[i]->playerControlled());
        EXPECT_FALSE(enemy[i]->playerControlled());
        EXPECT_EQ(player[i]->healthAmount(), 10) << "initialised";
    }
}

TEST_F(UnitsManagerTest, ArchersAllStandOnThePlayersBase) {
    units->SpawnArcher(3);
    ASSERT_EQ(units->playerUnits.size(), 3u);
    for (const IUnitRef& u : units->playerUnits) {
        // All three share the base's exact spot: unlike SpawnUnits, no row offsets or nudges are
        // applied.
        EXPECT_NEAR(u->transform().position().x, 0.0f, 1e-4);
        EXPECT_NEAR(u->transform().position().y, -19.0f, 1e-4);
        EXPECT_EQ(u->gameObject().templateName, "Archer");
    }
}

TEST_F(UnitsManagerTest, GetBiggestUnitsGivesTheWeakestFirst) {
    IUnitRef five = SpawnAt(false, {0, 0, 0}, 5), one = SpawnAt(false, {1, 0, 0}, 1), three = SpawnAt(false, {2, 0, 0}, 3);
    IUnitRef otherOne = SpawnAt(false, {3, 0, 0}, 1);
    // With health 0 this unit would come first in every non-empty answer if the sides were mixed.
    SpawnAt(true, {0, 0, 0}, 0);  // the other side is never asked

    struct Case {
        int amount;
        std::vector<IUnitRef> expected;
    };
    // The enemy healths in spawn order are 5, 1, 3, 1. Asking for 10 gives just the four there
    // are, and asking for 0 gives none.
    const Case cases[] = {
        {2, {one, otherOne}},  // equal health keeps spawn order
        {3, {one, otherOne, three}},
        {10, {one, otherOne, three, five}},
        {0, {}},
    };
    for (const Case& c : cases) {
        std::vector<IUnitRef> got = units->GetBiggestUnits(c.amount, false);
        ASSERT_EQ(got.size(), c.expected.size()) << c.amount;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].get(), c.expected[i].get()) << c.amount << " #" << i;
    }
    // The unit with health 5 comes last in the full answer yet still holds index 0 here, so the
    // query must not sort the side's own list.
    EXPECT_EQ(units->enemyUnits[0].get(), five.get()) << "the side's list keeps its order";
}

TEST_F(UnitsManagerTest, GetUnitsInAreaCountsStrictlyInsideTheRadiusInThePlane) {
    struct Case {
        Vector3 at;
        bool inside;
    };
    const Case cases[] = {
        {{5, 0, 0}, false},      // exactly 5 away
        {{4.99f, 0, 0}, true},   // just inside
        {{0, 0, 40}, true},      // same x and y, another depth: distance 0
        {{-5, 0, 0}, false},
        {{0, -4.9f, -3}, true},
    };
    for (const Case& c : cases) SpawnAt(false, c.at);
    SpawnAt(true, {0, 0, 0});

    // The query's depth of 7 matches no unit's. If depth counted, the unit at x 4.99 would be
    // about 8.6 away and drop out.
    std::vector<UnitRef> inside = units->GetUnitsInArea({0, 0, 7}, 5.0f, false);
    std::vector<UnitRef> expected;
    // The cases were spawned in order, so enemyUnits[i] is the unit of case i. The units expected
    // are those at 1, 2 and 4.
    for (size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].inside) expected.push_back(units->enemyUnits[i].As<UnitController>());
    ASSERT_EQ(inside.size(), expected.size());
    for (size_t i = 0; i < inside.size(); ++i) EXPECT_EQ(inside[i].get(), expected[i].get()) << "list order";
    EXPECT_TRUE(units->GetUnitsInArea({100, 100, 0}, 5.0f, false).empty());
}

TEST_F(UnitsManagerTest, KillingAnEnemyCountsItAndEmptiesItsWaveList) {
    std::vector<UnitRef> wave = units->SpawnUnits(soldier, false, 2);
    // No battle is started here, so the wave's list is filled by hand. It receives a copy, so
    // wave[1] can still be reached after the manager removes units from its own list.
    units->waveUnits.push_back(wave);
    UnitRef player = units->SpawnUnits(soldier, true, 1).front();

    // Exactly the soldier's full health, so a blow that brings health to 0 already kills.
    wave[0]->TakeHit(10);
    EXPECT_EQ(units->enemiesKilledInWave, 1);
    EXPECT_EQ(units->totalEnemiesKilled, 1);
    EXPECT_EQ(units->enemyUnits.size(), 1u);
    EXPECT_EQ(units->waveUnits[0].size(), 1u);
    EXPECT_FALSE(Logged("waveCompleted"));

    wave[1]->TakeHit(50);
    EXPECT_EQ(units->totalEnemiesKilled, 2);
    EXPECT_TRUE(units->waveUnits[0].empty());
    // The wave counts as completed only when its last unit falls; the first death above logged
    // nothing.
    EXPECT_EQ(CountLogged("waveCompleted"), 1);

    player->TakeHit(10);
    EXPECT_TRUE(units->playerUnits.empty());
    EXPECT_EQ(units->totalEnemiesKilled, 2) << "a player's unit is no kill";
    // Completing the wave does not reset this count, and the player's loss does not raise it.
    EXPECT_EQ(units->enemiesKilledInWave, 2);

    // The enemy base is in no list, yet its fall is a kill too.
    units->KillUnit(*units->enemyBase);
    EXPECT_EQ(units->totalEnemiesKilled, 3);
    // The wave's list was already empty when the base fell, and that must not log the completion a
    // second time.
    EXPECT_EQ(CountLogged("waveCompleted"), 1);
}

TEST_F(UnitsManagerTest, StopBattleKillsEveryUnitAndBothBasesAndStopsTheWaves) {
    auto settings = std::make_shared<EmenyWaveSettings>();
    settings->enemyWaves = {EnemyWave{{EnemySpawn{soldier, 2, 5.0f}}, 0.0f}};
    units->waveSettings = settings;
    units->StartBattle();
    units->SpawnUnits(soldier, true, 12);
    units->SpawnUnits(soldier, false, 4);
    // A unit destroyed behind the manager's back must not stall the loop.
    Destroy(units->enemyUnits[1]->gameObject());
    // A frame passes so that the destruction can take effect before StopBattle walks the lists.
    e.Step();

    units->StopBattle();
    EXPECT_TRUE(units->playerUnits.empty());
    EXPECT_TRUE(units->enemyUnits.empty());
    // The bases are in neither list, so the empty lists say nothing about them and their state is
    // checked separately.
    EXPECT_EQ(units->myBase->state, UnitState::Dead);
    EXPECT_EQ(units->enemyBase->state, UnitState::Dead);
    // A wave routine that was still running would have six seconds to put units back into the
    // emptied list.
    Run(6.0f);
    EXPECT_TRUE(units->enemyUnits.empty()) << "the wave routine no longer spawns";
}

TEST_F(UnitsManagerTest, ADeadUnitGoesBackToThePoolAndComesBackReset) {
    UnitRef first = units->SpawnUnits(soldier, false, 1).front();
    first->TakeHit(99);
    Run(1.0f + 3.0f + 0.1f);  // disappearance, then the pool's 3 s
    // The object must be back in the pool before the next spawn; otherwise a different one would
    // be handed out and the comparison below would mean nothing.
    ASSERT_FALSE(first->gameObject().activeSelf());
    // The unit died as an enemy and returns for the player, so a side or health left over from its
    // first life would show.
    UnitRef again = units->SpawnUnits(soldier, true, 1).front();
    EXPECT_EQ(again.get(), first.get()) << "the pooled object is reused";
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_TRUE(again->playerControlled());
    EXPECT_EQ(again->healthAmount(), 10);
    // A reused unit must hang under the world object, wherever it was kept in between.
    EXPECT_EQ(again->transform().parent(), &units->world->transform());
}

}  // namespace
