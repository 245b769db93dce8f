// Agents on the battlefield: walking, stopping, keeping apart, keeping inside, and doing it the
// same way every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavField.h"

using namespace engine;

namespace {

float PlanarDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The smallest gap between two bodies (negative when they overlap).
float SmallestGap(const std::vector<NavAgent*>& agents) {
    float smallest = 1e9f;
    for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j)
            smallest = std::min(smallest, PlanarDistance(agents[i]->transform().position(),
                                                         agents[j]->transform().position()) -
                                              agents[i]->radius - agents[j]->radius);
    return smallest;
}

class NavFieldTest : public ::testing::Test {
protected:
    NavFieldTest() {
        NavFieldSettings settings;
        settings.walkable = {-10, -20, 20, 40};
        field = &engine.world().CreateObject("field").AddComponent<NavField>(settings);
    }

    NavAgent& AddAgent(Vector3 at, float speed = 4, float radius = 0.5f) {
        GameObject& object = engine.world().CreateObject("agent");
        object.transform().SetPosition(at);
        auto& agent = object.AddComponent<NavAgent>();
        agent.speed = speed;
        agent.radius = radius;
        return agent;
    }

    void Run(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) engine.Step();
    }

    Engine engine;
    NavField* field;
};

// ---- Walking and stopping -----------------------------------------------------------------------

struct StopCase {
    float stoppingDistance;
    float expectedGap;  // where it halts, short of the destination
};
class StoppingTest : public NavFieldTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingTest, WalksAtItsSpeedThenStopsWithinStoppingDistanceWithoutOvershooting) {
    NavAgent& agent = AddAgent({2, -10, 5});
    agent.stoppingDistance = GetParam().stoppingDistance;
    agent.SetDestination({2, 6, -3});  // a destination's z does not matter

    Run(1);
    EXPECT_NEAR(agent.transform().position().y, -6, 1e-3f) << "4 units in one second";
    EXPECT_NEAR(agent.velocity().y, 4, 1e-2f);
    EXPECT_NEAR(agent.remainingDistance(), 12, 1e-3f);

    Run(4);
    Vector3 at = agent.transform().position();
    EXPECT_NEAR(PlanarDistance(at, {2, 6, 0}), GetParam().expectedGap, 1e-3f) << "halts on the stopping distance, not past it";
    EXPECT_EQ(at.z, 5) << "depth is left alone";
    EXPECT_EQ(agent.velocity(), Vector3::Zero());
    Run(1);
    EXPECT_EQ(agent.transform().position(), at) << "an arrived agent stands still";
}

// A negative stopping distance (a unit whose reach is under half a unit) walks right up to the point.
INSTANTIATE_TEST_SUITE_P(Distances, StoppingTest,
                         ::testing::Values(StopCase{0, 0}, StopCase{2.5f, 2.5f}, StopCase{-1, 0}));

TEST_F(NavFieldTest, WalksTheWorldPlaneUnderATurnedParent) {
    // Units stand under a world object that maps its local (x, 0, z) onto the world's (x, z, 0).
    GameObject& world = engine.world().CreateObject("world");
    world.transform().SetLocalPosition({1, 2, 0});
    world.transform().SetLocalEulerAngles({-90, 0, 0});
    GameObject& unit = engine.world().CreateObject("unit", &world.transform());
    unit.transform().SetLocalPosition({0, 0, 0});
    auto& agent = unit.AddComponent<NavAgent>();
    agent.SetDestination({1, 6, 0});
    Run(2);
    Vector3 at = unit.transform().position();
    EXPECT_NEAR(at.x, 1, 1e-4f);
    EXPECT_NEAR(at.y, 6, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
    EXPECT_NEAR(unit.transform().localPosition().y, 0, 1e-4f) << "still on the world object's ground";
}

TEST_F(NavFieldTest, StoppedAgentHoldsItsGroundAndWalksOnWhenReleased) {
    NavAgent& stopped = AddAgent({0, 0, 0});
    stopped.SetDestination({0, 10, 0});
    stopped.isStopped = true;
    NavAgent& pusher = AddAgent({0, -3, 0});
    pusher.SetDestination({0, 0, 0});  // walks straight into it

    Run(2);
    EXPECT_EQ(stopped.transform().position(), Vector3::Zero()) << "neither walks nor yields";
    EXPECT_EQ(stopped.velocity(), Vector3::Zero());
    EXPECT_GE(PlanarDistance(pusher.transform().position(), {0, 0, 0}), 1 - 0.05f) << "the pusher is held off";

    stopped.isStopped = false;
    Run(3);
    EXPECT_NEAR(stopped.transform().position().y, 10, 1e-3f) << "the destination was kept while stopped";
}

TEST_F(NavFieldTest, PausedGameMovesNothing) {
    NavAgent& agent = AddAgent({0, 0, 0});
    agent.SetDestination({0, 10, 0});
    Run(0.5f);
    Time::SetTimeScale(0);
    Vector3 at = agent.transform().position();
    Run(1);
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_EQ(agent.velocity(), Vector3::Zero());
}

// ---- Keeping apart ------------------------------------------------------------------------------

struct CrowdCase {
    const char* name;
    int agents;
    Vector3 point;    // where they all head
    float tolerance;  // overlap allowed while they all press on it
};
class CrowdTest : public NavFieldTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(CrowdTest, AgentsSentToOnePointDoNotOverlapBeyondATolerance) {
    const CrowdCase& c = GetParam();
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < c.agents; ++i) {
        // Round a circle, so each one walks straight at the others.
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.agents);
        crowd.push_back(&AddAgent({6 * std::cos(angle), -12 + 6 * std::sin(angle), 0}));
        crowd.back()->SetDestination(c.point);
    }
    float worst = 1e9f;
    for (int second = 0; second < 6; ++second) {
        Run(1);
        worst = std::min(worst, SmallestGap(crowd));
        for (NavAgent* agent : crowd) {
            Vector3 at = agent->transform().position();
            ASSERT_TRUE(at.x >= -9.5f && at.x <= 9.5f && at.y >= -19.5f && at.y <= 19.5f) << "pushed outside";
        }
    }
    EXPECT_GT(worst, -c.tolerance);
    // They packed round the point rather than being pushed off somewhere.
    Vector3 packedRound{c.point.x, std::max(c.point.y, -19.5f), 0};
    for (NavAgent* agent : crowd)
        EXPECT_LT(PlanarDistance(agent->transform().position(), packedRound), std::sqrt(static_cast<float>(c.agents)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrowdTest,
                         ::testing::Values(CrowdCase{"pair", 2, {0, -12, 0}, 0.02f},
                                           CrowdCase{"crowd", 40, {0, -12, 0}, 0.1f},
                                           CrowdCase{"crowdAgainstAWall", 40, {0, -25, 0}, 0.1f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(NavFieldTest, ColumnBlockedByAStoppedAgentGoesRoundIt) {
    // Rows of units spawn in exact columns, so the one behind a stopped unit meets it dead centre.
    NavAgent& blocker = AddAgent({0, 0, 0});
    blocker.isStopped = true;
    std::vector<NavAgent*> column;
    for (int i = 0; i < 3; ++i) {
        column.push_back(&AddAgent({0, -3.0f * static_cast<float>(i + 1), 0}));
        column.back()->SetDestination({0, 10, 0});
    }
    float worst = 1e9f;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine.Step();
        for (NavAgent* agent : column)
            worst = std::min(worst, PlanarDistance(agent->transform().position(), {0, 0, 0}) - 1);
    }
    EXPECT_GT(worst, -0.1f) << "nobody walked through the blocker";
    for (NavAgent* agent : column) EXPECT_LT(agent->remainingDistance(), 1.5f) << "got round and on";
}

TEST_F(NavFieldTest, AgentsSpawnedOnOneSpotFanOut) {
    std::vector<NavAgent*> pile;
    for (int i = 0; i < 6; ++i) pile.push_back(&AddAgent({1, -15, 0}));
    Run(2);
    EXPECT_GT(SmallestGap(pile), -0.05f);
}

// ---- Keeping inside -----------------------------------------------------------------------------

struct OutsideCase {
    const char* name;
    Vector3 start, destination;
    Vector3 expectedEnd;  // the destination kept inside the field shrunk by the radius
};
class OutsideTest : public NavFieldTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideTest, AgentAimedOutsideTheRectangleStaysInside) {
    const OutsideCase& c = GetParam();
    NavAgent& agent = AddAgent(c.start, 8);
    agent.SetDestination(c.destination);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        engine.Step();
        Vector3 at = agent.transform().position();
        ASSERT_TRUE(at.x >= -9.5f && at.x <= 9.5f && at.y >= -19.5f && at.y <= 19.5f)
            << "frame " << frame << " at " << at.x << ", " << at.y;
    }
    Vector3 at = agent.transform().position();
    EXPECT_NEAR(at.x, c.expectedEnd.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expectedEnd.y, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 0, 1e-3f) << "arrives at the nearest walkable point";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OutsideTest,
    ::testing::Values(OutsideCase{"left", {0, 0, 0}, {-30, 0, 0}, {-9.5f, 0, 0}},
                      OutsideCase{"above", {0, 0, 0}, {3, 100, 0}, {3, 19.5f, 0}},
                      OutsideCase{"corner", {0, 0, 0}, {50, -50, 0}, {9.5f, -19.5f, 0}},
                      OutsideCase{"placedOutside", {-40, 30, 0}, {-40, 30, 0}, {-9.5f, 19.5f, 0}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// ---- Membership and queries ---------------------------------------------------------------------

TEST_F(NavFieldTest, AgentsAreOnTheFieldOnlyWhileEnabled) {
    NavAgent& agent = AddAgent({0, 0, 0});
    agent.SetDestination({0, 10, 0});
    Run(0.5f);
    agent.gameObject().SetActive(false);  // back to the pool
    EXPECT_EQ(agent.field(), nullptr);
    Vector3 at = agent.transform().position();
    Run(1);
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_TRUE(field->AgentsInRadius(at, 1).empty());

    agent.gameObject().SetActive(true);  // taken again: a fresh life with no old goal
    EXPECT_EQ(agent.field(), field);
    EXPECT_FALSE(agent.hasDestination());
    Run(1);
    EXPECT_EQ(agent.transform().position(), at);

    agent.SetEnabled(false);
    EXPECT_EQ(agent.field(), nullptr);
}

TEST(NavFieldSceneTest, FieldBuiltAfterItsAgentsStillTakesThemInCreationOrder) {
    Engine engine;
    engine.scenes().Register("Battle", [](Scene& scene) {
        scene.CreateObject("late").AddComponent<NavAgent>();
        scene.CreateObject("field").AddComponent<NavField>();
        scene.CreateObject("early").AddComponent<NavAgent>();
    });
    engine.scenes().LoadNow("Battle");
    NavField* field = engine.world().Find("field")->GetComponent<NavField>();
    ASSERT_EQ(field->agents().size(), 2u);
    EXPECT_EQ(field->agents()[0]->name(), "late");
    EXPECT_EQ(field->agents()[1]->name(), "early");
}

TEST_F(NavFieldTest, AgentsInRadiusUsesPlanarDistanceStrictlyInsideInCreationOrder) {
    NavAgent& far = AddAgent({6, 0, 0});
    NavAgent& edge = AddAgent({0, 3, 0});       // exactly on the radius: left out
    NavAgent& deep = AddAgent({1, 1, -40});     // another depth counts as the same place
    NavAgent& centre = AddAgent({-2, 0, 0});
    Run(0.1f);
    centre.Warp({0, -2.5f, 0});                 // moved since the last step: still found where it is
    NavAgent& spawned = AddAgent({-1, 0, 0});   // joined since the last step
    (void)far;
    (void)edge;
    EXPECT_EQ(field->AgentsInRadius({0, 0, 7}, 3), (std::vector<NavAgent*>{&deep, &centre, &spawned}));
    EXPECT_TRUE(field->AgentsInRadius({0, 0, 0}, 0).empty());
}

// ---- Determinism --------------------------------------------------------------------------------

// Fighters on the left part of the field; `onlookers` more agents stand (stopped) in a row on
// its far right, out of every fighter's reach. The fighters' positions are answered.
std::vector<Vector3> RunSkirmish(int fighters = 80, int onlookers = 0) {
    Engine engine;
    NavFieldSettings settings;
    settings.walkable = {-10, -20, 40, 40};
    engine.world().CreateObject("field").AddComponent<NavField>(settings);
    RandomGenerator random(7);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < fighters; ++i) {
        GameObject& object = engine.world().CreateObject("agent");
        // Two sides marching at each other, a few of them on the same spot, some standing.
        bool player = i % 2 == 0;
        Vector3 at = i % 10 == 0 ? Vector3{0, player ? -18.0f : 18.0f, 0}
                                 : Vector3{random.Range(-9.0f, 9.0f), random.Range(-18.0f, 18.0f), 0};
        object.transform().SetPosition(at);
        auto& agent = object.AddComponent<NavAgent>();
        agent.speed = random.Range(2.0f, 5.0f);
        agent.radius = random.Range(0.3f, 0.8f);
        agent.stoppingDistance = random.Range(0.0f, 2.0f);
        agent.isStopped = i % 7 == 0;
        agent.SetDestination({random.Range(-9.0f, 9.0f), player ? 18.0f : -18.0f, 0});
        agents.push_back(&agent);
    }
    for (int i = 0; i < onlookers; ++i) {
        GameObject& object = engine.world().CreateObject("onlooker");
        object.transform().SetPosition({29.0f, -19.0f + static_cast<float>(i) * 0.6f, 0});
        auto& agent = object.AddComponent<NavAgent>();
        agent.radius = 0.3f;  // no larger than a fighter: the fighters' contact search is unchanged
        agent.isStopped = true;
    }
    std::vector<Vector3> positions;
    for (int frame = 0; frame < 240; ++frame) {
        engine.Step();
        if (frame == 120) agents[3]->gameObject().SetActive(false);
    }
    for (NavAgent* agent : agents) positions.push_back(agent->transform().position());
    return positions;
}

TEST(NavFieldDeterminismTest, SameSetupTwiceGivesIdenticalPositions) {
    std::vector<Vector3> first = RunSkirmish(), second = RunSkirmish();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "agent " << i;  // bit for bit, not nearly
    }
}

TEST(NavFieldDeterminismTest, AFewAgentsMoveExactlyAsTheSameAgentsInALargeCrowd) {
    // A few agents find their contacts pair by pair, a crowd through the grid: the onlookers only
    // take the count past that line, and the fighters must move bit for bit the same either way.
    std::vector<Vector3> few = RunSkirmish(30), crowded = RunSkirmish(30, 60);
    ASSERT_EQ(few.size(), crowded.size());
    for (size_t i = 0; i < few.size(); ++i) EXPECT_EQ(few[i], crowded[i]) << "agent " << i;
}

// The bits of every position, folded into one number (FNV-1a).
std::uint64_t Fingerprint(const std::vector<Vector3>& positions) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const Vector3& p : positions)
        for (float value : {p.x, p.y, p.z}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
    return hash;
}

TEST(NavFieldDeterminismTest, ADenseCrowdEndsBitForBitWhereItAlwaysHas) {
    // Two armies of 200 meeting head-on, pressed together and against the walls: any change to the
    // order in which contacts are found or resolved, or to their arithmetic, moves some agent.
    EXPECT_EQ(Fingerprint(RunSkirmish(400)), 5375213786905962009u);
}

// ---- Settings -----------------------------------------------------------------------------------

TEST(NavFieldSettingsTest, UnsoundSettingsAreRefusedWithTheValueNamed) {
    struct Bad {
        NavFieldSettings settings;
        const char* named;
    };
    auto with = [](auto change) {
        NavFieldSettings s;
        change(s);
        return s;
    };
    const Bad cases[] = {
        {with([](auto& s) { s.walkable.width = 0; }), "walkable width"},
        {with([](auto& s) { s.walkable.height = -4; }), "walkable height"},
        {with([](auto& s) { s.walkable.x = NAN; }), "walkable x"},
        {with([](auto& s) { s.cellSize = 0; }), "cellSize"},
        {with([](auto& s) { s.cellSize = 0.001f; }), "too small"},
        {with([](auto& s) { s.separationStrength = 1.5f; }), "separationStrength"},
        {with([](auto& s) { s.separationPasses = -1; }), "separationPasses"},
        {with([](auto& s) { s.sidestep = -0.1f; }), "sidestep"},
    };
    EXPECT_FALSE(NavFieldSettings{}.Check().has_value());
    Engine engine;
    for (const Bad& c : cases) {
        auto problem = c.settings.Check();
        ASSERT_TRUE(problem.has_value()) << c.named;
        EXPECT_NE(problem->find(c.named), std::string::npos) << *problem;
        GameObject& object = engine.world().CreateObject("field");
        EXPECT_THROW(object.AddComponent<NavField>(c.settings), std::invalid_argument) << c.named;
    }
}

}  // namespace
