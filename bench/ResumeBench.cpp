// The fast-forward of a battle cut short by a kill: a level-1 battle played for three minutes of
// game time (a drag every three seconds), left unfinished in a profile, then resumed from it. The
// time measured is the resume alone: reading the recording, putting the save data back and
// playing every recorded frame with nothing drawn (the target is under a second, in release).
// The counter battle_frames is the frames played back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "app/GameSession.h"
#include "app/replay/BattleRecorder.h"
#include "app/replay/Recording.h"
#include "app/script/Script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBattleSeconds = 180;

std::unique_ptr<app::GameSession> Session(const fs::path& profile) {
    app::SessionConfig config;
    config.seed = 7;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    config.profileFolder = profile;
    return std::make_unique<app::GameSession>(config);
}

/// A profile holding a three-minute battle left unfinished (the session is dropped unquit).
fs::path ProfileWithUnfinishedBattle() {
    const fs::path profile = fs::temp_directory_path() / fmt::format("dicesiege-resume-bench-{}", ::getpid());
    fs::remove_all(profile);
    std::string script = "advance 1\n";
    for (int i = 0; i < kBattleSeconds / 3; ++i) script += fmt::format("drag die 0 to spot {}\nadvance 3\n", i % 3);
    auto session = Session(profile);
    const auto& commands = app::ScriptCommands::Standard();
    app::RunScript(*session, app::Script::Parse(script, "bench", commands), commands);
    const fs::path battle = app::KeptBattles(profile / "replays").back();
    // A battle that ended sooner is resumed all the same, to the frame it was recorded to.
    std::ofstream(app::UnfinishedMarker(profile / "replays")) << battle.filename().string() << '\n';
    return profile;
}

void BM_ResumeThreeMinuteBattle(benchmark::State& state) {
    const fs::path recorded = ProfileWithUnfinishedBattle();
    const fs::path profile = recorded.string() + "-run";
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();  // a fresh copy of the profile, the content loaded, the save opened
        fs::remove_all(profile);
        fs::copy(recorded, profile, fs::copy_options::recursive);
        auto session = Session(profile);
        state.ResumeTiming();
        if (!session->ResumeUnfinishedBattle()) state.SkipWithError("nothing was resumed");
        state.PauseTiming();
        frames = session->recorder()->battleFrame();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["battle_frames"] = static_cast<double>(frames);
    fs::remove_all(profile);
    fs::remove_all(recorded);
}
BENCHMARK(BM_ResumeThreeMinuteBattle)->Unit(benchmark::kMillisecond);

}  // namespace
