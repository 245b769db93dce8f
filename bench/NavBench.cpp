// One step of the battlefield's agents: two armies marching at each other and jamming in the
// middle, the dense case the grid exists for.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavField.h"

namespace {

using namespace engine;

void BM_NavFieldStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    NavFieldSettings settings;
    settings.walkable = {-12, -24, 24, 54};
    NavField& field = engine.world().CreateObject("field").AddComponent<NavField>(settings);
    RandomGenerator random(3);
    for (int i = 0; i < count; ++i) {
        bool player = i % 2 == 0;
        GameObject& object = engine.world().CreateObject("unit");
        object.transform().SetPosition({random.Range(-11.0f, 11.0f), player ? random.Range(-23.0f, -10.0f)
                                                                            : random.Range(14.0f, 29.0f), 0});
        auto& agent = object.AddComponent<NavAgent>();
        agent.speed = random.Range(2.5f, 4.0f);
        agent.stoppingDistance = 1;
        agent.SetDestination({random.Range(-6.0f, 6.0f), player ? 27.0f : -19.0f, 0});
    }
    // Let the armies meet first, so the measured steps are the crowded ones.
    for (int frame = 0; frame < 300; ++frame) field.Step(Clock::kFixedStep);
    for (auto _ : state) field.Step(Clock::kFixedStep);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_NavFieldStep)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
