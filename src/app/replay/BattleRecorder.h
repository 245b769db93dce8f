#pragma once
// BattleRecorder: records every battle of a run as the engine receives it (Recording.h). It
// listens to the engine's input (InputObserver) and to its scene loads: each load of the battle
// scene starts a new recording, from what the load carries over; any load ends the one before.
//
// With a folder (the profile's "replays"), each battle is written there as it goes, one line per
// event, flushed at once, as battle-000001.jsonl, battle-000002.jsonl, ...; only the last
// kKeptBattles files are kept, the oldest removed first. With an explicit file (--record), the
// battle is written there too (the file holds the battle in progress, or the last one, when the
// run ends). A file that cannot be written is named in one error line and recording to it stops;
// the game goes on. The recording of the battle in progress is also kept in memory (the end
// screens' watch-replay control plays it).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/replay/Recording.h"
#include "engine/core/Engine.h"

namespace app {

struct RecorderConfig {
    /// Where each battle is kept (none: in memory only).
    std::optional<std::filesystem::path> folder;
    /// Where the battle is also written (--record).
    std::optional<std::filesystem::path> file;
    std::string contentVersion;
    std::uint32_t seed = 1;
};

class BattleRecorder final : public engine::InputObserver {
public:
    static constexpr int kKeptBattles = 20;

    /// Starts listening to `engine` (which must outlive the recorder).
    BattleRecorder(engine::Engine& engine, RecorderConfig config);
    ~BattleRecorder() override;
    BattleRecorder(const BattleRecorder&) = delete;
    BattleRecorder& operator=(const BattleRecorder&) = delete;

    /// The battle in progress (or the last one, once it ended); none before the first.
    const Recording* current() const { return _current ? &*_current : nullptr; }
    /// The file of the profile the current battle is kept in, when there is one.
    const std::optional<std::filesystem::path>& currentFile() const { return _keptFile; }
    /// The frame of the battle now (0 right after its load).
    std::int64_t battleFrame() const;

    /// The run ends here (after its quit notifications, when `quit`): the end line is written.
    void Finish(bool quit);

    /// Recording stops while a replay plays inside the run (its frames are not the player's)...
    void Suspend() { _suspended = true; }
    /// ...and goes on after it, at the battle frame `frame`: the events already recorded for
    /// `frame` and later are void (the control that asked for the replay never acted).
    void ResumeAt(std::int64_t frame);

    void OnFrameInput(std::int64_t frame, const std::set<std::string>& keys,
                      const std::vector<engine::PointerEvent>& pointer) override;
    void OnFocus(std::int64_t frame, bool hasFocus) override;

private:
    void BeforeLoad(const std::string& scene);
    void Begin(const std::string& scene);
    void Add(const RecordedEvent& event);
    void WriteLine(const std::string& line);
    std::filesystem::path NextFile();

    engine::Engine& _engine;
    RecorderConfig _config;
    std::optional<Recording> _current;
    bool _finished = true;
    bool _suspended = false;
    /// The engine's frame count at the battle's load.
    std::int64_t _loadFrame = 0;
    engine::ScreenDescription _screen;
    struct Output {
        std::filesystem::path path;
        std::ofstream stream;
    };
    std::vector<Output> _outputs;
    std::optional<std::filesystem::path> _keptFile;
};

/// A short name of the content's state: the files of the content folder, hashed (FNV-1a, 64 bits).
std::string ContentVersion(const std::filesystem::path& folder);

/// The kept battles of `folder`, oldest first.
std::vector<std::filesystem::path> KeptBattles(const std::filesystem::path& folder);

}  // namespace app
