// One frame of the battle scene with nothing happening in it: the engine's fixed cost per frame.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"

namespace {

void BM_EmptyBattleFrame(benchmark::State& state) {
    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    app::GameSession session(config);
    session.engine().prefs().Set("FirstTimePlaying", 1);  // the menu: no battle, no waves
    session.Start();
    session.RunFrames(2);
    for (auto _ : state) session.RunFrames(1);
}
BENCHMARK(BM_EmptyBattleFrame);

}  // namespace
