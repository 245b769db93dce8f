// One frame of a running battle with many living units.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/core/Random.h"
#include "game/units/UnitsManager.h"
#include "game/units/UnitController.h"

namespace {

void BM_BattleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    app::GameSession session(config);
    session.engine().prefs().Set("FirstTimePlaying", 1);
    session.Start();
    session.RunFrames(2);
    auto* manager = game::UnitsManager::Instance();
    auto warrior = session.assets().units->Find("Warrior");
    auto soldier = session.assets().units->Find("EnemySoldier");
    engine::RandomGenerator random(5);
    for (int i = 0; i < count; ++i) {
        bool player = i % 2 == 0;
        engine::Vector2 at{random.Range(-11.0f, 11.0f), player ? random.Range(-16.0f, 0.0f) : random.Range(4.0f, 22.0f)};
        auto u = manager->SpawnUnit(player ? warrior : soldier, at, player);
        u->_totalHealth = 1000000;
        u->Init();
    }
    session.RunFrames(240);
    for (auto _ : state) session.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
