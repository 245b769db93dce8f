// A whole level-1 battle from a fresh save, played by the autoplay bot headless: the speed at which
// balancing sweeps run. The counter game_s_per_wall_s is the game seconds simulated per second of
// wall time (the target is 1000 and more, in release).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/Autoplay.h"
#include "app/GameSession.h"

namespace {

void BM_AutoplayLevelOneBattle(benchmark::State& state) {
    double gameSeconds = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();  // loading the content and opening the save are not the battle
        app::SessionConfig config;
        config.seed = seed++;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        auto session = std::make_unique<app::GameSession>(config);
        app::Autoplay bot(*session);
        std::ostringstream out;
        state.ResumeTiming();
        gameSeconds += bot.Play(out).seconds;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayLevelOneBattle)->Unit(benchmark::kMillisecond);

}  // namespace
