// Agents do not walk through one another: two armies of 40 meet in the middle of the battlefield,
// and from a second after they spawn no two living units stand closer than one and a half radii.
#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "game/units/IUnitController.h"
#include "game/units/UnitsManager.h"
#include "support/Session.h"

namespace {

struct Body {
    engine::Vector3 position;
    float radius;
};

std::vector<Body> LivingBodies(const game::UnitsManager& manager) {
    std::vector<Body> bodies;
    for (const auto* side : {&manager.playerUnits, &manager.enemyUnits})
        for (const auto& unit : *side)
            if (auto* u = unit.get())
                if (auto* agent = u->gameObject().GetComponent<engine::NavAgent>())
                    bodies.push_back({u->transform().position(), agent->radius});
    return bodies;
}

TEST(CrowdSpacingTest, FortyAgainstFortyNeverOverlap) {
    auto session = testing_support::MakeSession(3);
    session->engine().prefs().Set("FirstTimePlaying", 1);  // the menu: no waves join in
    session->Start();
    session->RunFrames(2);
    auto* manager = game::UnitsManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->SpawnUnits(session->assets().units->Find("Warrior"), true, 40);
    manager->SpawnUnits(session->assets().units->Find("EnemySoldier"), false, 40);
    session->RunFrames(60);

    float closestRatio = 1e9f;
    size_t fewest = 80;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        session->RunFrames(1);
        auto bodies = LivingBodies(*manager);
        fewest = std::min(fewest, bodies.size());
        for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                float apart = engine::Vector3::Distance(bodies[i].position, bodies[j].position);
                float radius = std::max(bodies[i].radius, bodies[j].radius);
                closestRatio = std::min(closestRatio, apart / radius);
                ASSERT_GE(apart, 1.5f * radius) << "frame " << frame << ", units " << i << " and " << j;
            }
    }
    EXPECT_LT(fewest, 80u) << "the armies met and fought";
    RecordProperty("closestRatio", std::to_string(closestRatio));
}

}  // namespace
