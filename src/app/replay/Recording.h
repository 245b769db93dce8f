#pragma once
// Recording: one battle as the engine received it, and its file. A battle is one load of the
// battle scene: it starts from what that load carried over (the save data, the generator's state,
// the clock, the pointer, the game-wide manager's counters) and goes on with every input event the
// frame loop took, each with its frame, counted from the load (1 = the first frame after it).
// Since a run is a pure function of where it starts and what it is given, playing the events back
// from the same start ends in the same state.
//
// The file is line based, one JSON object a line, so that it can be written as the battle goes
// (appended and flushed event by event) and a game killed mid-battle leaves everything up to its
// last input:
//
//   {"dicesiegeRecording": 1, "content": "9c1f...", "seed": 1, "level": 0, "scene": "Level",
//    "random": "<the generator's state>", "clock": {...}, "pointer": {...}, "screen": [540, 960],
//    "dpi": 160, "safeArea": [0, 0, 540, 960], "orientation": "Portrait", "device": "",
//    "prefs": {"FirstTimePlaying": {"int": 1}, ...}, "GameManager": {...}}      the header
//      (a saved value is {"int": n}, {"float": x} ("nan", "inf", "-inf" as text), {"string": s}
//      or, for bytes that are no UTF-8, {"bytes": "<hex>"}, so a damaged save replays as it was)
//   {"f": 12, "down": [270.5, 88]}     pointer down / "move" / "up" at screen pixels
//   {"f": 12, "key": "p"}              a key press
//   {"f": 40, "focus": false}          focus lost (true: gained), before frame 40
//   {"f": 41, "screen": [800, 1280], "dpi": ..., "safeArea": [...], "orientation": ..., "device": ...}
//                                      the screen from frame 41 on (a resize, a rotation)
//   {"f": 77, "drop": true}            the events of frame 77 on are void (a replay watched there)
//   {"end": 1500, "quit": true}        the run went on to frame 1500 (and then quit)
//
// Reading refuses a damaged file with its name, the line and the reason; a last line cut short
// (no newline, not readable: the game was killed while writing it) is dropped. A file without the
// end line is an unfinished battle: it plays to its last event.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenSize.h"

namespace app {

/// The game-wide manager's values that a load carries over in memory.
struct CarriedCounters {
    int currentLevel = 0;
    int levelToPlay = 0;
    float totalPlayTime = 0.0f;
    bool startBattleOnLoad = false;
};

struct RecordingHeader {
    static constexpr int kVersion = 1;
    /// The content the battle was played with (ContentVersion) and the run's seed.
    std::string content;
    std::uint32_t seed = 1;
    /// The level played (the catalogue index) and the name the battle scene was loaded by.
    int level = 0;
    std::string scene;
    std::string random;
    engine::Clock::State clock;
    engine::InputState::PointerState pointer;
    engine::ScreenDescription screen;
    std::map<std::string, engine::PrefValue> prefs;
    std::optional<CarriedCounters> gameManager;
};

struct RecordedEvent {
    enum class Kind { Key, Down, Move, Up, Focus, Screen };
    std::int64_t frame = 1;
    Kind kind = Kind::Key;
    std::string key;
    engine::Vector2 position;
    bool focus = false;
    engine::ScreenDescription screen;
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedEvent> events;
    /// The last frame of the battle, when it was recorded to its end; and whether the run quit there.
    std::optional<std::int64_t> endFrame;
    bool quit = false;
    /// The last frame the recording reaches: its end, else its last event's frame.
    std::int64_t LastFrame() const;
};

/// A recording that cannot be played: names the file, the line (0: the file as a whole) and why.
class RecordingError : public std::runtime_error {
public:
    RecordingError(const std::string& file, int line, const std::string& what);
};

std::string HeaderLine(const RecordingHeader& header);
std::string EventLine(const RecordedEvent& event);
std::string DropLine(std::int64_t frame);
std::string EndLine(std::int64_t frame, bool quit);
/// The whole file of `recording`: its header, its events and its end line when it has one.
std::string RecordingText(const Recording& recording);

/// A recording file is small: a long battle is some thousands of lines.
inline constexpr std::size_t kMaxRecordingBytes = 64 * 1024 * 1024;

/// Reads a recording; throws RecordingError.
Recording ReadRecording(const std::filesystem::path& file);
/// The same from text (`name` for messages).
Recording ParseRecording(const std::string& text, const std::string& name);

}  // namespace app
