// The units manager's spatial queries give exactly what a walk over the side's list gives: crowds
// with exact ties, shared spots, depths and far strays, queried from everywhere, as units die,
// spawn and move within one frame and across frames.
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/units/BattleFixture.h"

using namespace engine;
using namespace game;
using battle_fixture::BattleFixture;

namespace {

class UnitQueriesTest : public BattleFixture {
protected:
    UnitsManager& Manager() { return *units; }

    UnitRef SpawnAt(bool player, Vector3 at) {
        UnitRef u = units->SpawnUnit(soldier, player);
        u->transform().SetPosition(at);
        return u;
    }

    /// The nearest as a walk over the list finds it: the first strictly nearer unit wins.
    IUnitController* WalkNearest(Vector3 pos, float reach, bool player) const {
        IUnitController* best = nullptr;
        float bestDistance = INFINITY;
        for (const IUnitRef& unit : player ? units->playerUnits : units->enemyUnits) {
            if (!unit) continue;
            const float d = Vector3::Distance(pos, unit->transform().position());
            if (d < bestDistance && d < reach) {
                best = unit.get();
                bestDistance = d;
            }
        }
        return best;
    }
    std::vector<IUnitController*> WalkArea(Vector3 pos, float radius, bool player) const {
        std::vector<IUnitController*> inside;
        for (const IUnitRef& unit : player ? units->playerUnits : units->enemyUnits) {
            if (!unit) continue;
            const Vector3 at = unit->transform().position();
            const float dx = at.x - pos.x, dy = at.y - pos.y;
            if (std::sqrt(dx * dx + dy * dy) < radius) inside.push_back(unit.get());
        }
        return inside;
    }

    /// Asks both queries from `count` places and compares every answer with the walk's.
    void ExpectSameAnswers(RandomGenerator& random, int count, float spread) {
        for (int i = 0; i < count; ++i) {
            // Whole numbers often, so that distances tie exactly.
            const bool whole = i % 2 == 0;
            Vector3 at{random.Range(-spread, spread), random.Range(-spread, spread), random.Range(-1.0f, 1.0f)};
            if (whole) at = {std::round(at.x), std::round(at.y), 0};
            const float reach = whole ? static_cast<float>(random.Range(1, 12)) : random.Range(0.1f, 20.0f);
            const bool player = i % 3 == 0;
            const IUnitRef nearest = units->GetNearestUnit(at, reach, player);
            ASSERT_EQ(nearest.get(), WalkNearest(at, reach, player)) << "query " << i;
            std::vector<IUnitController*> area;
            for (const UnitRef& u : units->GetUnitsInArea(at, reach, player)) area.push_back(u.get());
            ASSERT_EQ(area, WalkArea(at, reach, player)) << "query " << i;
        }
    }
};

TEST_F(UnitQueriesTest, NearestAndAreaMatchAWalkOverTheListThroughDeathsSpawnsAndMoves) {
    RandomGenerator random(11);
    // A loose crowd, a lattice of whole-number spots (exact ties), units sharing a spot, units at
    // other depths, and strays far off the field.
    for (int i = 0; i < 300; ++i)
        SpawnAt(i % 4 == 0, {random.Range(-30.0f, 30.0f), random.Range(-40.0f, 40.0f), 0});
    for (int x = -6; x <= 6; x += 2)
        for (int y = -6; y <= 6; y += 3) SpawnAt(false, {static_cast<float>(x), static_cast<float>(y), 0});
    for (int i = 0; i < 5; ++i) SpawnAt(false, {4, 4, 0});
    for (int i = 0; i < 10; ++i) SpawnAt(i % 2 == 0, {random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 3.0f * i});
    SpawnAt(false, {5000, -3000, 0});
    SpawnAt(true, {-1e6f, 1e6f, 0});
    ExpectSameAnswers(random, 400, 45);

    // Deaths, a spawn and hand-made moves within one frame: deaths are seen at once, and so is a
    // spawn; moves made after a query wait for the next frame, as everyone's do.
    for (int k = 0; k < 40; ++k) units->enemyUnits[static_cast<size_t>(k * 3)]->TakeHit(100);
    ExpectSameAnswers(random, 200, 45);
    SpawnAt(false, {0.5f, 0.5f, 0});
    SpawnAt(true, {-0.5f, 0.5f, 0});
    ExpectSameAnswers(random, 200, 10);
    for (int k = 0; k < 30; ++k)
        units->enemyUnits[static_cast<size_t>(k)]->transform().SetPosition(
            {random.Range(-8.0f, 8.0f), random.Range(-8.0f, 8.0f), 0});
    e.Step();
    ExpectSameAnswers(random, 300, 20);
}

TEST_F(UnitQueriesTest, ASmallSideWalkedUnitByUnitAnswersAsTheWalkDoes) {
    // A side of a handful of units: shared spots and whole-number spots (exact ties, the earlier
    // unit wins), another depth, a stray far off, then a death and one more spawn.
    RandomGenerator random(5);
    for (Vector3 at : {Vector3{2, 0, 0}, Vector3{-2, 0, 0}, Vector3{0, 2, 0}, Vector3{2, 0, 0}, Vector3{1, 1, 4},
                       Vector3{3, -3, 0}, Vector3{900, 900, 0}})
        SpawnAt(false, at);
    SpawnAt(true, {0, 0, 0});
    SpawnAt(true, {-3, 4, 0});
    ExpectSameAnswers(random, 300, 6);
    units->enemyUnits[0]->TakeHit(100);
    SpawnAt(false, {-2, 0, 0});
    ExpectSameAnswers(random, 300, 6);
}

TEST_F(UnitQueriesTest, ASearcherOutsideTheCrowdFindsTheEdgeUnitOnlyStrictlyWithinReach) {
    // The crowd is a 3 x 3 block; searches from beside, above and off a corner of it, at exactly
    // the distance of its nearest unit and a hair beyond.
    std::vector<UnitRef> block;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) block.push_back(SpawnAt(false, {static_cast<float>(x), static_cast<float>(y), 0}));
    struct Case {
        Vector3 from;
        float distance;   // to the nearest unit of the block
        size_t nearest;   // its place in the block
    };
    for (const Case& c : {Case{{7, 1, 0}, 5, 7}, Case{{1, 9, 0}, 7, 5}, Case{{5, 6, 0}, 5, 8}, Case{{-3, -4, 0}, 5, 0}}) {
        EXPECT_FALSE(units->GetNearestUnit(c.from, c.distance, false)) << c.from.x << "," << c.from.y;
        EXPECT_EQ(units->GetNearestUnit(c.from, std::nextafter(c.distance, 100.0f), false).get(), block[c.nearest].get())
            << c.from.x << "," << c.from.y;
    }
}

TEST_F(UnitQueriesTest, AnEmptySideAndAUnitDestroyedBehindTheManagersBackFindNothing) {
    EXPECT_FALSE(units->GetNearestUnit({0, 0, 0}, 100, false));
    UnitRef lone = SpawnAt(false, {1, 1, 0});
    EXPECT_EQ(units->GetNearestUnit({0, 0, 0}, 100, false).get(), lone.get());
    Destroy(lone->gameObject());
    e.Step();
    EXPECT_FALSE(units->GetNearestUnit({0, 0, 0}, 100, false));
    EXPECT_TRUE(units->GetUnitsInArea({0, 0, 0}, 100, false).empty());
}

}  // namespace
