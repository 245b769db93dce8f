// The save data's cost per call through the game's preferences: a write commits to disk before it
// returns, a read comes from the in-memory copy. Both run against a real file in a fresh folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dicesiege-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

/// An engine whose save data is a SQLite file in a fresh folder, as the game runs it.
struct SavedGame {
    TempFolder folder;
    engine::Engine engine{Config(folder)};

    static engine::EngineConfig Config(const TempFolder& folder) {
        engine::EngineConfig config;
        config.prefs = engine::SqlitePrefs::Open(folder.path / "prefs.sqlite");
        return config;
    }
    /// Fills the store as a long-played profile would, so reads and writes touch a realistic table.
    void Fill() {
        for (std::int32_t i = 0; i < 200; ++i) engine::Prefs::SetInt("amountDiceList_" + std::to_string(i), i);
        engine::Prefs::SetString("DeckParsed", std::string(2000, 'c'));
    }
};

void BM_PrefsSetInt(benchmark::State& state) {
    SavedGame game;
    if (state.range(0)) game.Fill();
    std::int32_t value = 0;
    for (auto _ : state) engine::Prefs::SetInt("totalCoins", ++value);
}
BENCHMARK(BM_PrefsSetInt)->ArgName("filled")->Arg(0)->Arg(1);

void BM_PrefsGetInt(benchmark::State& state) {
    SavedGame game;
    game.Fill();
    const std::string key = "amountDiceList_3";
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt(key));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
