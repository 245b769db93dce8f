// A saved deck read at the battle scene's start: the deck's names are split and one card object is
// made per name, so the start grows in step with the deck (the complexity fit must read O(N)). A
// frame with the deck loaded shows what every card object costs while the battle runs: it grows
// in step with the deck too, faster while the cards outgrow the processor's caches (a few
// thousand), so the fit over the whole range reads a little above N.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameSession.h"

namespace {

std::unique_ptr<app::GameSession> SessionWithDeck(int names) {
    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    auto session = std::make_unique<app::GameSession>(config);
    std::string deck = "Warriors";
    for (int i = 1; i < names; ++i) deck += ":Warriors";
    session->engine().prefs().Set("DeckParsed", deck);
    return session;
}

void BM_StartWithSavedDeck(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();  // loading the content is not the deck
        auto session = SessionWithDeck(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        session->Start();
        session->RunFrames(1);  // the scene root reads the deck on its first frame
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartWithSavedDeck)->RangeMultiplier(4)->Range(1000, 16000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_FrameWithSavedDeck(benchmark::State& state) {
    auto session = SessionWithDeck(static_cast<int>(state.range(0)));
    session->Start();
    session->RunFrames(1);
    for (auto _ : state) session->RunFrames(1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWithSavedDeck)->RangeMultiplier(4)->Range(1000, 64000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
