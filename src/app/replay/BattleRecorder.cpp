/*
 * Records a battle's starting state and input as lines of text, flushed one by one so that a
 * battle cut short can be picked up again. The hook before a scene load closes the running
 * recording and, for a battle scene, opens the next; from then on the engine's input calls become
 * events whose frames count from that load. A marker file names the battle under way until it
 * ends. A saved battle can be taken over and continued, or the current one cut back to an earlier
 * frame. While suspended or finished, input is ignored.
 */
#include "app/replay/BattleRecorder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SceneNames.h"

namespace app {

namespace {

constexpr const char* kFilePrefix = "battle-";
constexpr const char* kFileSuffix = ".jsonl";

bool IsBattleScene(const std::string& scene) { return scene == game::kBattleSceneName || scene == game::kLevelSceneName; }

/// The number of a kept battle's file name, or none for any other file.
std::optional<long long> BattleNumber(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = kFilePrefix, suffix = kFileSuffix;
    // The length test demands at least one character between prefix and suffix, so "battle-.jsonl"
    // is refused, and it keeps the subtraction below from wrapping.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Twelve digits fit a long long, so the conversion cannot throw. "battle-000012.jsonl" gives
    // 12.
    if (digits.size() > 12 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(digits);
}

}  // namespace

std::filesystem::path UnfinishedMarker(const std::filesystem::path& folder) { return folder / "unfinished"; }

bool IsKeptBattleName(const std::filesystem::path& file) { return BattleNumber(file).has_value(); }

// Hashes the names and bytes of the folder's .json files into 16 hex digits, so renaming a file
// changes the result as editing one does. A folder that cannot be opened gives the hash's starting
// value.
std::string ContentVersion(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; without the sort the same files could give different
    // results.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const std::string& bytes) {
        // Read as unsigned, a byte above 127 is not sign-extended into the upper bits of the hash.
        for (unsigned char c : bytes) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        mix(file.filename().string());
        mix(bytes.str());
    }
    return fmt::format("{:016x}", hash);
}

// Lists the battles oldest first, an order that both the numbering and the pruning rely on.
// Sorting by number and not by name keeps 1000000 after 999999, which as text would come before
// it.
std::vector<std::filesystem::path> KeptBattles(const std::filesystem::path& folder) {
    std::vector<std::pair<long long, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (auto number = BattleNumber(entry.path()); number && entry.is_regular_file(ec)) found.emplace_back(*number, entry.path());
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> files;
    for (auto& [number, path] : found) files.push_back(std::move(path));
    return files;
}

// Both hooks hold this object's address, so the engine must outlive the recorder, whose destructor
// unhooks them.
BattleRecorder::BattleRecorder(engine::Engine& engine, RecorderConfig config) : _engine(engine), _config(std::move(config)) {
    _engine.inputObserver = this;
    _engine.scenes().beforeLoad = [this](const std::string& scene) { BeforeLoad(scene); };
}

BattleRecorder::~BattleRecorder() {
    // An observer set by someone else in the meantime is left in place.
    if (_engine.inputObserver == this) _engine.inputObserver = nullptr;
    _engine.scenes().beforeLoad = nullptr;
}

std::int64_t BattleRecorder::battleFrame() const { return _engine.clock().frameCount() - _loadFrame; }

// The old recording must be finished first, because beginning a new one replaces the recording and
// its output files.
void BattleRecorder::BeforeLoad(const std::string& scene) {
    if (_suspended) return;
    Finish(false);
    if (IsBattleScene(scene)) Begin(scene);
}

// Runs before the scene loads, so the header holds the random state, clock, pointer and
// preferences as they were before loading could change them.
void BattleRecorder::Begin(const std::string& scene) {
    RecordingHeader h;
    h.content = _config.contentVersion;
    h.seed = _config.seed;
    h.scene = scene;
    h.random = _engine.random().SaveState();
    h.clock = _engine.clock().Save();
    h.pointer = _engine.input().SavePointer();
    h.screen = _engine.screen();
    h.prefs = _engine.prefs().All();
    if (const game::GameManager* gm = game::GameManager::TryInstance()) {
        h.level = gm->levelToPlay;
        h.gameManager = CarriedCounters{gm->_currentLevel, gm->levelToPlay, gm->totalPlayTime, gm->startBattleOnLoad};
    }
    _current = Recording{std::move(h), {}, std::nullopt, false};
    _finished = false;
    _loadFrame = _engine.clock().frameCount();
    _screen = _current->header.screen;

    _outputs.clear();
    _keptFile.reset();
    // The kept file goes in first: marking the battle checks the front output to learn whether
    // this file could be opened.
    if (_config.folder) {
        _keptFile = NextFile();
        _outputs.push_back({*_keptFile, {}});
    }
    if (_config.file) _outputs.push_back({*_config.file, {}});
    for (Output& out : _outputs) {
        out.stream.open(out.path, std::ios::binary | std::ios::trunc);
        // A file that fails to open stays in the list but is skipped when writing; the recording
        // in memory goes on.
        if (!out.stream) engine::Log::Error(fmt::format("The battle cannot be recorded to {}", out.path.string()));
    }
    WriteLine(HeaderLine(_current->header));
    _battleSeenRunning = false;
    Mark();
    if (_config.folder) {
        // Only the latest battles are kept, the oldest go first.
        const std::vector<std::filesystem::path> kept = KeptBattles(*_config.folder);
        std::error_code ec;
        // The new file counts too if it was created, and has the highest number. With a limit of 3
        // and 5 files, indexes 0 and 1 go. Adding to the index avoids an unsigned subtraction that
        // could wrap.
        for (size_t i = 0; i + kKeptBattles < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
    }
}

// Takes one more than the highest number and fills no gaps: after 3 and 7 comes
// battle-000008.jsonl. The configured folder must be set.
std::filesystem::path BattleRecorder::NextFile() {
    std::error_code ec;
    std::filesystem::create_directories(*_config.folder, ec);
    const std::vector<std::filesystem::path> kept = KeptBattles(*_config.folder);
    const long long next = kept.empty() ? 1 : *BattleNumber(kept.back()) + 1;
    return *_config.folder / fmt::format("{}{:06}{}", kFilePrefix, next, kFileSuffix);
}

void BattleRecorder::Mark() {
    if (!_keptFile || _outputs.empty() || !_outputs.front().stream) return;
    // Written aside and renamed over, so that a kill leaves the old marker or the new one whole.
    const std::filesystem::path marker = UnfinishedMarker(_keptFile->parent_path());
    const std::filesystem::path written = marker.string() + ".new";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << _keptFile->filename().string() << '\n' << std::flush;
        if (!out) {
            engine::Log::Error(fmt::format("Cannot write {}: a battle cut short here will not be resumed", written.string()));
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(written, marker, ec);
    if (ec) {
        engine::Log::Error(fmt::format("Cannot write {}: a battle cut short here will not be resumed", marker.string()));
        return;
    }
    // Set only once the marker is in place, which also guarantees that the kept file is known when
    // the marker is removed.
    _marked = true;
}

void BattleRecorder::Unmark() {
    if (!_marked) return;
    _marked = false;
    std::error_code ec;
    std::filesystem::remove(UnfinishedMarker(_keptFile->parent_path()), ec);
}

// A battle may not be running yet in the first frames after loading, so a stopped state counts as
// the end only after a running one was seen. Input recording itself continues until the recording
// is finished.
void BattleRecorder::WatchBattleEnd() {
    if (!_marked) return;
    const game::SceneContextManager* root = game::SceneContextManager::TryInstance();
    const bool running = root && root->gameHasStarted;
    if (running) _battleSeenRunning = true;
    else if (_battleSeenRunning) Unmark();  // won, lost or left: nothing to resume any more
}

// Takes over a saved battle as if it had been recorded here: its end is cleared, and later events
// are appended to its file.
void BattleRecorder::Adopt(Recording battle, const std::filesystem::path& file) {
    _suspended = false;
    _current = std::move(battle);
    _current->endFrame.reset();
    _current->quit = false;
    _finished = false;
    // Makes frame numbers go on from the last recorded one: with last frame 300 and the clock at
    // 1300, the origin is 1000 and the battle frame is 300.
    _loadFrame = _engine.clock().frameCount() - _current->LastFrame();
    _screen = _engine.screen();
    _keptFile = file;
    _outputs.clear();
    // The file is written anew aside and renamed over the old one: a kill now loses nothing.
    const std::filesystem::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << RecordingText(*_current) << std::flush;
        if (!out) engine::Log::Error(fmt::format("The resumed battle cannot be recorded to {}", written.string()));
    }
    std::error_code ec;
    std::filesystem::rename(written, file, ec);
    _outputs.push_back({file, {}});
    // Opened for appending, since the file already holds the whole battle up to now.
    if (!ec) _outputs.back().stream.open(file, std::ios::binary | std::ios::app);
    if (ec || !_outputs.back().stream) engine::Log::Error(fmt::format("The resumed battle cannot be recorded to {}", file.string()));
    if (_config.file) {
        _outputs.push_back({*_config.file, {}});
        _outputs.back().stream.open(*_config.file, std::ios::binary | std::ios::trunc);
        _outputs.back().stream << RecordingText(*_current) << std::flush;
    }
    _battleSeenRunning = false;
    Mark();
}

void BattleRecorder::WriteLine(const std::string& line) {
    for (Output& out : _outputs) {
        // An output that failed earlier is passed over, so its error is logged once and the other
        // outputs carry on.
        if (!out.stream) continue;
        out.stream << line << '\n' << std::flush;  // a kill keeps every line written so far
        if (!out.stream) engine::Log::Error(fmt::format("Recording the battle to {} failed; it stops", out.path.string()));
    }
}

// Memory and files get the same event, so they stay in step.
void BattleRecorder::Add(const RecordedEvent& event) {
    _current->events.push_back(event);
    WriteLine(EventLine(event));
}

void BattleRecorder::OnFrameInput(std::int64_t frame, const std::set<std::string>& keys,
                                  const std::vector<engine::PointerEvent>& pointer) {
    if (_finished || _suspended) return;
    WatchBattleEnd();
    const std::int64_t at = frame - _loadFrame;
    using Kind = RecordedEvent::Kind;
    // A changed screen is recorded ahead of the frame's keys and pointer events, so it precedes
    // the input made on it.
    if (const engine::ScreenDescription& screen = _engine.screen(); !(screen == _screen)) {
        _screen = screen;
        Add({at, Kind::Screen, {}, {}, false, screen});
    }
    for (const std::string& key : keys) Add({at, Kind::Key, key, {}, false, {}});
    for (const engine::PointerEvent& e : pointer) {
        const Kind kind = e.action == engine::PointerAction::Down ? Kind::Down
                          : e.action == engine::PointerAction::Up ? Kind::Up
                                                                  : Kind::Move;
        Add({at, kind, {}, e.position, false, {}});
    }
}

void BattleRecorder::OnFocus(std::int64_t frame, bool hasFocus) {
    if (_finished || _suspended) return;
    Add({frame - _loadFrame, RecordedEvent::Kind::Focus, {}, {}, hasFocus, {}});
}

// Drops the events from the given frame on and continues there. Lines already written stay in the
// files, so a drop line records the cut.
void BattleRecorder::ResumeAt(std::int64_t frame) {
    _suspended = false;
    if (!_current) return;
    std::erase_if(_current->events, [frame](const RecordedEvent& e) { return e.frame >= frame; });
    WriteLine(DropLine(frame));
    // The clock's current frame counts as the one before the given frame: resuming at 201 with the
    // clock at 1200 sets the origin to 1000, so the next frame is 201.
    _loadFrame = _engine.clock().frameCount() - (frame - 1);
}

// A second call does nothing. The end line must be written before the outputs are cleared, which
// closes them; the recording stays in memory.
void BattleRecorder::Finish(bool quit) {
    if (_finished) return;
    _finished = true;
    _current->endFrame = battleFrame();
    _current->quit = quit;
    WriteLine(EndLine(*_current->endFrame, quit));
    _outputs.clear();
    Unmark();
}

}  // namespace app
