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
//
// While a kept battle is still going, the folder also holds the file "unfinished", naming it: a
// game killed mid-battle leaves it behind, and the next start resumes that battle
// (BattleResume.h). It is removed as soon as the battle is over (won, lost or left: the battle
// root stops running), as soon as the recording ends (another scene loads, the game quits), and
// never written for a battle recorded in memory only.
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

    /// Takes over `battle`, which a resume has just played to its last frame in this engine (the
    /// recorder was suspended meanwhile): it goes on in the same file, `file`, rewritten first as
    /// it was read (so a line cut short by the kill is gone), and stays the unfinished battle.
    void Adopt(Recording battle, const std::filesystem::path& file);

    void OnFrameInput(std::int64_t frame, const std::set<std::string>& keys,
                      const std::vector<engine::PointerEvent>& pointer) override;
    void OnFocus(std::int64_t frame, bool hasFocus) override;

private:
    void BeforeLoad(const std::string& scene);
    void Begin(const std::string& scene);
    void Add(const RecordedEvent& event);
    void WriteLine(const std::string& line);
    std::filesystem::path NextFile();
    /// Marks the kept battle as going on (or no longer: Unmark).
    void Mark();
    void Unmark();
    /// The battle root ran and has stopped: the battle is over, whatever comes after it.
    void WatchBattleEnd();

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
    bool _marked = false;
    bool _battleSeenRunning = false;
};

/// The file of a recordings folder that names the battle still going on.
std::filesystem::path UnfinishedMarker(const std::filesystem::path& folder);
/// Whether `file` is named as one of the game's own kept battles (battle-NNNNNN.jsonl).
bool IsKeptBattleName(const std::filesystem::path& file);

/// A short name of the content's state: the files of the content folder, hashed (FNV-1a, 64 bits).
std::string ContentVersion(const std::filesystem::path& folder);

/// The kept battles of `folder`, oldest first.
std::vector<std::filesystem::path> KeptBattles(const std::filesystem::path& folder);

}  // namespace app
