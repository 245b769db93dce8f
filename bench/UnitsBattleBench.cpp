// A running battle with many living units: one frame of it, spawning its units, and the memory
// each living unit takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

#include "BenchBattle.h"

namespace {

using bench::BenchBattle;

/// Frames run after the spawn before measuring, so that the armies have met.
constexpr int kWarmUpFrames = 240;

void RunBattleFrames(benchmark::State& state, BenchBattle::Field field) {
    const int count = static_cast<int>(state.range(0));
    BenchBattle battle(field, count);
    battle.Spawn(count);
    battle.session().RunFrames(kWarmUpFrames);
    for (auto _ : state) battle.session().RunFrames(1);
    state.SetItemsProcessed(state.iterations() * count);
}

/// On the shipped field: the more units, the denser the crowd.
void BM_BattleFrame(benchmark::State& state) { RunBattleFrames(state, BenchBattle::Field::Shipped); }
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

/// On a field whose area grows with the count (1000 units stand on the shipped field): the crowd
/// keeps its density, so the cost per unit should barely grow. Every count is measured over the
/// same stretch of battle (a battle's frames grow dearer as the armies close in), so the counts
/// compare with one another.
void BM_GrownBattleFrame(benchmark::State& state) { RunBattleFrames(state, BenchBattle::Field::Grown); }
BENCHMARK(BM_GrownBattleFrame)->Arg(1000)->Arg(5000)->Arg(10000)->Iterations(300)->Unit(benchmark::kMillisecond);

/// Spawning `count` units into a running battle, one by one, as the waves and cards do. The rate
/// of spawns must not fall with the units already there.
void BM_SpawnUnits(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<BenchBattle>(BenchBattle::Field::Grown, count);
        state.ResumeTiming();
        battle->Spawn(count);
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpawnUnits)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The peak resident size of this process since the last reset, in bytes; 0 where unknown.
double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

/// Starts measuring the peak resident size afresh (Linux). The memory that earlier benchmarks of
/// the run freed goes back to the system first: kept by the allocator, it would stay resident and
/// let the battle measured grow into it unseen.
void ResetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The peak resident size of a battle of `count` living units that fought for a while, minus that
/// of the same battle without units, per unit.
void BM_MemoryPerUnit(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double perUnit = 0;
    for (auto _ : state) {
        auto peakWith = [&](int units) {
            ResetPeakResident();
            {
                BenchBattle battle(BenchBattle::Field::Grown, count);
                battle.Spawn(units);
                battle.session().RunFrames(kWarmUpFrames);
            }
            return PeakResidentBytes();
        };
        const double idle = peakWith(0);
        perUnit = (peakWith(count) - idle) / count;
    }
    state.counters["bytes_per_unit"] = perUnit;
}
BENCHMARK(BM_MemoryPerUnit)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
