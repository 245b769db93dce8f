/*
 * Turns a recorded battle into JSON lines and back, checking everything it reads. Writing goes
 * through HeaderLine, EventLine, DropLine and EndLine, which each give one line without its
 * newline, so a battle can be appended piece by piece or built whole by RecordingText. Reading
 * goes through ParseRecording, which takes the header first, then events in frame order, and
 * applies drop lines as it meets them. LineReader and the Read functions throw a bare reason, to
 * which ParseRecording adds the file's name and the line. The two directions share member names
 * and shapes, so a change to a writer needs the same change in its reader.
 */
#include "app/replay/Recording.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Printable.h"
#include "engine/core/Random.h"
#include "engine/core/TextFile.h"
#include "game/flow/SceneNames.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// The largest screen a window reports, and the farthest a pointer event may lie off it.
constexpr int kMaxScreenSide = 16384;
// "dpi", "safeArea", "orientation" and "device" go with "screen".
constexpr size_t kScreenMembersBesideSize = 4;
// Applies to both axes and both signs, for the pointer in the header as well as for events: [-20,
// 5] is accepted, [2000000, 5] refuses the line.
constexpr double kMaxCoordinate = 1e6;

Json Point(engine::Vector2 p) { return Json::array({p.x, p.y}); }

// Gives an object with a single member whose name is the type, the shape ReadPref insists on. The
// type has to be kept beside the value because a whole float and an int could not be told apart by
// the number alone.
Json PrefJson(const engine::PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return {{"int", *i}};
    if (auto* f = std::get_if<float>(&value)) {
        // JSON has no NaN or infinity; a damaged save may hold them, and its battle still replays.
        if (std::isnan(*f)) return {{"float", "nan"}};
        // The library would write a non-finite number as null, which ReadPref refuses, so the sign
        // goes into a text instead.
        if (std::isinf(*f)) return {{"float", *f > 0 ? "inf" : "-inf"}};
        return {{"float", *f}};
    }
    // Whatever is neither int nor float must be a text here; std::get throws for any other
    // alternative, so a new type of saved value needs its own branch above.
    const std::string& text = std::get<std::string>(value);
    try {
        (void)Json(text).dump();  // throws on bytes that are no UTF-8
        return {{"string", text}};
    } catch (const Json::type_error&) {
        // A damaged save may hold any bytes: they are kept as they are, in hexadecimal.
        std::string hex;
        // The unsigned char matters: where char is signed, the byte 0xff would be formatted as a
        // negative number instead of "ff", and the two-digits-a-byte rule of FromHex would break.
        for (unsigned char c : text) hex += fmt::format("{:02x}", c);
        return {{"bytes", hex}};
    }
}

/// The bytes a "bytes" value names, or none for a text that is no even run of hex digits.
std::optional<std::string> FromHex(const std::string& hex) {
    // An empty text passes this test and gives an empty string, which is a valid value and
    // distinct from the nullopt of a refusal.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        // Takes lowercase digits only, as PrefJson writes them; "FF" is refused. The -1 marks a
        // character that is no digit.
        const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "c3" the digits are 12 and 3, so the byte is 12 * 16 + 3 = 195.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// Gives the member name EventLine stores a pointer position under; ReadEvent looks for the same
// words, so they are part of the file format.
const char* KindName(RecordedEvent::Kind kind) {
    switch (kind) {
        case RecordedEvent::Kind::Key: return "key";
        case RecordedEvent::Kind::Down: return "down";
        case RecordedEvent::Kind::Move: return "move";
        case RecordedEvent::Kind::Up: return "up";
        case RecordedEvent::Kind::Focus: return "focus";
        case RecordedEvent::Kind::Screen: return "screen";
    }
    // Reached only by a value outside the enumerators. Leaving the switch without a default lets a
    // compiler warn when a new kind has no name.
    return "?";
}

/// Reads one line's members, throwing the reason (the caller adds the file and the line).
class LineReader {
public:
    // Keeps a reference, not a copy: the JSON value must outlive the reader. In ParseRecording it
    // is declared before the reader in the same loop pass.
    explicit LineReader(const Json& object) : _object(object) {}

    // The other getters come through here, so a missing member is reported by name before its type
    // is looked at. The reference points into the parsed line and lives as long as it does.
    const Json& Member(const char* name) const {
        auto it = _object.find(name);
        if (it == _object.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", name));
        return *it;
    }
    bool Has(const char* name) const { return _object.contains(name); }

    // Both bounds are included. The type is tested before the value is taken, and a number written
    // with a fraction is refused even when it is whole: 5 passes, 5.0 does not.
    std::int64_t Whole(const char* name, std::int64_t low, std::int64_t high) const {
        const Json& v = Member(name);
        if (!v.is_number_integer() || v.get<std::int64_t>() < low || v.get<std::int64_t>() > high)
            throw std::runtime_error(fmt::format("\"{}\" must be a whole number from {} to {}", name, low, high));
        return v.get<std::int64_t>();
    }
    double Number(const char* name, double low, double high) const { return NumberOf(Member(name), name, low, high); }
    std::string Text(const char* name) const {
        const Json& v = Member(name);
        if (!v.is_string()) throw std::runtime_error(fmt::format("\"{}\" must be a text", name));
        return v.get<std::string>();
    }
    bool Flag(const char* name) const {
        const Json& v = Member(name);
        if (!v.is_boolean()) throw std::runtime_error(fmt::format("\"{}\" must be true or false", name));
        return v.get<bool>();
    }
    // The length is checked before the elements are indexed, because indexing past the end of a
    // const JSON array is undefined.
    engine::Vector2 Point(const char* name) const {
        const Json& v = Member(name);
        if (!v.is_array() || v.size() != 2) throw std::runtime_error(fmt::format("\"{}\" must be [x, y]", name));
        return {static_cast<float>(NumberOf(v[0], name, -kMaxCoordinate, kMaxCoordinate)),
                static_cast<float>(NumberOf(v[1], name, -kMaxCoordinate, kMaxCoordinate))};
    }
    // Both sides must be integers from 1 up: [540, 960] passes, while [0, 960] and [540.5, 960]
    // are refused. The range also makes the narrowing to int lossless.
    engine::PixelSize Size(const char* name) const {
        const Json& v = Member(name);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
            v[0].get<std::int64_t>() < 1 || v[0].get<std::int64_t>() > kMaxScreenSide || v[1].get<std::int64_t>() < 1 ||
            v[1].get<std::int64_t>() > kMaxScreenSide)
            throw std::runtime_error(fmt::format("\"{}\" must be [width, height] in pixels from 1 to {}", name, kMaxScreenSide));
        return {static_cast<int>(v[0].get<std::int64_t>()), static_cast<int>(v[1].get<std::int64_t>())};
    }
    /// The screen described by "screen" (its size) and the kScreenMembersBesideSize members beside it.
    engine::ScreenDescription Screen() const {
        engine::ScreenDescription d;
        d.size = Size("screen");
        d.dpi = static_cast<float>(Number("dpi", 1, 100000));
        const Json& area = Member("safeArea");
        if (!area.is_array() || area.size() != 4)
            throw std::runtime_error("\"safeArea\" must be [x, y, width, height] in pixels");
        d.safeArea = {static_cast<float>(NumberOf(area[0], "safeArea", 0, kMaxScreenSide)),
                      static_cast<float>(NumberOf(area[1], "safeArea", 0, kMaxScreenSide)),
                      static_cast<float>(NumberOf(area[2], "safeArea", 0, kMaxScreenSide)),
                      static_cast<float>(NumberOf(area[3], "safeArea", 0, kMaxScreenSide))};
        // The text is compared with what ToString gives for each orientation, the same function
        // AddScreen writes with, so no second list of names has to be kept in step. An orientation
        // added to the engine must join the loop below, or its recordings are refused.
        const std::string orientation = Text("orientation");
        bool known = false;
        for (auto o : {engine::ScreenOrientation::AutoRotation, engine::ScreenOrientation::Portrait,
                       engine::ScreenOrientation::PortraitUpsideDown, engine::ScreenOrientation::LandscapeLeft,
                       engine::ScreenOrientation::LandscapeRight})
            if (orientation == engine::ToString(o)) d.orientation = o, known = true;
        if (!known) throw std::runtime_error(fmt::format("\"{}\" is no orientation", engine::Printable(orientation)));
        d.device = Text("device");
        return d;
    }
    // The nested reader refers into the same parsed line. Its errors name the inner member alone,
    // such as "time", without the object around it.
    LineReader Object(const char* name) const {
        const Json& v = Member(name);
        if (!v.is_object()) throw std::runtime_error(fmt::format("\"{}\" must be an object", name));
        return LineReader(v);
    }
    const Json& json() const { return _object; }

private:
    // Takes the value apart from its name so that array elements can be checked too; the message
    // then names the array they belong to.
    static double NumberOf(const Json& v, const char* name, double low, double high) {
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < low || v.get<double>() > high)
            throw std::runtime_error(fmt::format("\"{}\" must be a number from {} to {}", name, low, high));
        return v.get<double>();
    }
    const Json& _object;
};

// Turns a type-named object back into the variant PrefJson wrote. A value that doesn't fit its
// type falls through the tests to the throw at the end: {"int": 3000000000} is beyond 32 bits and
// is refused, not wrapped.
engine::PrefValue ReadPref(const std::string& key, const Json& v) {
    if (!v.is_object() || v.size() != 1)
        throw std::runtime_error(
            fmt::format("the saved value \"{}\" must be {{\"int\"|\"float\"|\"string\"|\"bytes\": value}}", key));
    const auto member = v.begin();
    const std::string type = member.key();
    const Json& value = member.value();
    if (type == "int" && value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
        value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    // Every float is exactly representable as a double, so a value written by PrefJson narrows
    // back to the same float.
    if (type == "float" && value.is_number()) return static_cast<float>(value.get<double>());
    if (type == "float" && value == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (type == "float" && value == "inf") return std::numeric_limits<float>::infinity();
    if (type == "float" && value == "-inf") return -std::numeric_limits<float>::infinity();
    if (type == "string" && value.is_string()) return value.get<std::string>();
    // Hex that FromHex refuses also falls to the throw below, while an empty text gives an empty
    // string.
    if (type == "bytes" && value.is_string())
        if (auto bytes = FromHex(value.get<std::string>())) return *bytes;
    throw std::runtime_error(fmt::format("the saved value \"{}\" is not a 32-bit int, a float or a text", key));
}

RecordingHeader ReadHeader(const LineReader& line) {
    RecordingHeader h;
    // The version is read before everything else, so a recording of another version is refused as
    // such and not for some member that it lacks or shapes differently.
    const std::int64_t version = line.Whole("dicesiegeRecording", 0, 1000000);
    if (version != RecordingHeader::kVersion)
        throw std::runtime_error(fmt::format("a recording of version {}; this game reads version {}", version,
                                             RecordingHeader::kVersion));
    h.content = line.Text("content");
    h.seed = static_cast<std::uint32_t>(line.Whole("seed", 0, 0xFFFFFFFFll));
    h.level = static_cast<int>(line.Whole("level", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    h.scene = line.Text("scene");
    // Only the two names the battle scene can be loaded by are accepted; the name is made
    // printable first because it comes from the file and ends up in a message.
    if (h.scene != game::kBattleSceneName && h.scene != game::kLevelSceneName)
        throw std::runtime_error(fmt::format("\"scene\" names no battle scene (\"{}\")", engine::Printable(h.scene)));
    h.random = line.Text("random");
    // A throwaway generator tries the state, so a bad one is refused at reading time with its
    // line. The header keeps the text itself; no generator in use is touched.
    if (!engine::RandomGenerator().RestoreState(h.random)) throw std::runtime_error("\"random\" is not a generator's state");
    const LineReader clock = line.Object("clock");
    h.clock.time = clock.Number("time", 0, 1e12);
    h.clock.unscaledTime = clock.Number("unscaledTime", 0, 1e12);
    // Half the 64-bit range for this count, and the same limit for event frames, means that their
    // sum still fits in an int64.
    h.clock.frameCount = clock.Whole("frame", 0, std::numeric_limits<std::int64_t>::max() / 2);
    h.clock.timeScale = static_cast<float>(clock.Number("timeScale", 0, 100));
    h.clock.speed = static_cast<int>(clock.Whole("speed", 1, 16));
    const LineReader pointer = line.Object("pointer");
    h.pointer.position = pointer.Point("position");
    h.pointer.pressPosition = pointer.Point("pressPosition");
    h.pointer.present = pointer.Flag("present");
    h.pointer.held = pointer.Flag("held");
    h.screen = line.Screen();
    const Json& prefs = line.Member("prefs");
    if (!prefs.is_object()) throw std::runtime_error("\"prefs\" must be an object");
    // One unreadable value refuses the whole header, since a battle started from other save data
    // could run differently.
    for (const auto& [key, value] : prefs.items()) h.prefs[key] = ReadPref(key, value);
    // Optional: without the member, gameManager stays empty, just as HeaderLine leaves the member
    // out when there are no counters. Once present, it needs all four values.
    if (line.Has("GameManager")) {
        const LineReader gm = line.Object("GameManager");
        CarriedCounters c;
        constexpr auto lo = std::numeric_limits<std::int32_t>::min();
        constexpr auto hi = std::numeric_limits<std::int32_t>::max();
        c.currentLevel = static_cast<int>(gm.Whole("_currentLevel", lo, hi));
        c.levelToPlay = static_cast<int>(gm.Whole("levelToPlay", lo, hi));
        c.totalPlayTime = static_cast<float>(gm.Number("totalPlayTime", -1e30, 1e30));
        c.startBattleOnLoad = gm.Flag("startBattleOnLoad");
        h.gameManager = c;
    }
    return h;
}

// Accepts 1 to 12 characters from a-z and 0-9, so "p" passes while "P", "" and "left shift" don't.
bool IsKeyName(const std::string& key) {
    if (key.empty() || key.size() > 12) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The caller has already read and checked the frame; only the event itself is taken from the line
// here.
RecordedEvent ReadEvent(const LineReader& line, std::int64_t frame) {
    RecordedEvent e;
    e.frame = frame;
    using Kind = RecordedEvent::Kind;
    // A screen event carries the whole description: its size and the four members beside it.
    const size_t members = line.Has("screen") ? 2 + kScreenMembersBesideSize : 2;
    // An exact count refuses a line with two events or a stray member. A key line has 2 members
    // ("f" and "key"); a screen line has 2 + 4 = 6.
    if (line.json().size() != members) throw std::runtime_error("an event line holds its frame and one event");
    if (line.Has("key")) {
        e.kind = Kind::Key;
        e.key = line.Text("key");
        if (!IsKeyName(e.key)) throw std::runtime_error(fmt::format("\"{}\" is no key", engine::Printable(e.key)));
    } else if (line.Has("down") || line.Has("move") || line.Has("up")) {
        // The same order of tests picks the name and the kind, so the two agree. The member count
        // above leaves room for just one of the three.
        const char* name = line.Has("down") ? "down" : line.Has("move") ? "move" : "up";
        e.kind = line.Has("down") ? Kind::Down : line.Has("move") ? Kind::Move : Kind::Up;
        e.position = line.Point(name);
    } else if (line.Has("focus")) {
        e.kind = Kind::Focus;
        e.focus = line.Flag("focus");
    } else if (line.Has("screen")) {
        e.kind = Kind::Screen;
        e.screen = line.Screen();
    } else {
        throw std::runtime_error("an event of no known kind (key, down, move, up, focus, screen, drop)");
    }
    return e;
}

}  // namespace

// Relies on the events being in frame order, which ParseRecording enforces. With events at 12 and
// 40 it gives 40, with an end line at 1500 it gives 1500, and with neither it gives 0, the moment
// of the load.
std::int64_t Recording::LastFrame() const {
    if (endFrame) return *endFrame;
    return events.empty() ? 0 : events.back().frame;
}

RecordingError::RecordingError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(line > 0 ? fmt::format("{}: line {}: {}", file, line, what) : fmt::format("{}: {}", file, what)) {}

namespace {
/// The screen's members of a header or an event line.
void AddScreen(Json& line, const engine::ScreenDescription& d) {
    // Adds five members in all. ReadEvent counts them through kScreenMembersBesideSize, so a
    // member added here must raise that constant and be read in LineReader::Screen.
    line["screen"] = Json::array({d.size.width, d.size.height});
    line["dpi"] = d.dpi;
    line["safeArea"] = Json::array({d.safeArea.x, d.safeArea.y, d.safeArea.width, d.safeArea.height});
    line["orientation"] = engine::ToString(d.orientation);
    line["device"] = d.device;
}
}  // namespace

std::string HeaderLine(const RecordingHeader& h) {
    // Starts as an explicit object because a default JSON value is null: a battle without saved
    // values would then write null, and ReadHeader would refuse it.
    Json prefs = Json::object();
    for (const auto& [key, value] : h.prefs) prefs[key] = PrefJson(value);
    // The ordered JSON type keeps members in the order given, so each header line begins with the
    // version member.
    Json line = {{"dicesiegeRecording", RecordingHeader::kVersion},
                 {"content", h.content},
                 {"seed", h.seed},
                 {"level", h.level},
                 {"scene", h.scene},
                 {"random", h.random},
                 {"clock",
                  {{"time", h.clock.time},
                   {"unscaledTime", h.clock.unscaledTime},
                   {"frame", h.clock.frameCount},
                   {"timeScale", h.clock.timeScale},
                   {"speed", h.clock.speed}}},
                 {"pointer",
                  {{"position", Point(h.pointer.position)},
                   {"pressPosition", Point(h.pointer.pressPosition)},
                   {"present", h.pointer.present},
                   {"held", h.pointer.held}}},
                 {"prefs", prefs}};
    AddScreen(line, h.screen);
    if (h.gameManager)
        line["GameManager"] = {{"_currentLevel", h.gameManager->currentLevel},
                               {"levelToPlay", h.gameManager->levelToPlay},
                               {"totalPlayTime", h.gameManager->totalPlayTime},
                               {"startBattleOnLoad", h.gameManager->startBattleOnLoad}};
    // Bytes that are no UTF-8 in a text, such as a device name, become the replacement character;
    // the default handler would throw and lose the line. Saved text values don't depend on this,
    // since PrefJson has turned such bytes into hex.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string EventLine(const RecordedEvent& e) {
    // The frame goes first and each case adds its own members, which gives the counts ReadEvent
    // checks.
    Json line = {{"f", e.frame}};
    switch (e.kind) {
        case RecordedEvent::Kind::Key: line["key"] = e.key; break;
        case RecordedEvent::Kind::Down:
        case RecordedEvent::Kind::Move:
        case RecordedEvent::Kind::Up: line[KindName(e.kind)] = Point(e.position); break;
        case RecordedEvent::Kind::Focus: line["focus"] = e.focus; break;
        case RecordedEvent::Kind::Screen: AddScreen(line, e.screen); break;
    }
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The default dump is enough here and in EndLine, as they hold numbers and flags but no text from
// outside.
std::string DropLine(std::int64_t frame) { return Json{{"f", frame}, {"drop", true}}.dump(); }

std::string EndLine(std::int64_t frame, bool quit) { return Json{{"end", frame}, {"quit", quit}}.dump(); }

// Writes no drop lines: in a parsed recording the voided events are already gone, so the text can
// be shorter than the file it was read from and still parse to the same battle. A battle without
// an end frame gets no end line and stays unfinished.
std::string RecordingText(const Recording& recording) {
    std::string text = HeaderLine(recording.header) + "\n";
    for (const RecordedEvent& e : recording.events) text += EventLine(e) + "\n";
    if (recording.endFrame) text += EndLine(*recording.endFrame, recording.quit) + "\n";
    return text;
}

// Goes through the text once, line by line. The first line must be the header, an end line closes
// the recording, and any error refuses the whole text except for an unreadable last line without a
// newline.
Recording ParseRecording(const std::string& text, const std::string& name) {
    Recording r;
    std::size_t at = 0;
    int number = 0;
    bool headerRead = false;
    std::int64_t lastFrame = 1;
    while (at < text.size()) {
        // A text that ends in a newline leaves nothing to read after it, so no empty last line
        // appears. An empty line anywhere else is no JSON and is refused.
        const std::size_t newline = text.find('\n', at);
        const bool complete = newline != std::string::npos;
        const std::string line = text.substr(at, complete ? newline - at : std::string::npos);
        at = complete ? newline + 1 : text.size();
        ++number;
        // The false makes the parser return a discarded value instead of throwing, so a cut-off
        // line can be told apart from a damaged one below. A last line that lacks only its newline
        // parses normally and is kept.
        const Json json = Json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            // The game was killed while writing its last line: what came before it stands.
            if (!complete && headerRead) break;
            throw RecordingError(name, number, headerRead ? "not a JSON object" : "not a recording (no header line)");
        }
        // Reasons thrown by the readers and by the checks below get the name and line number in
        // the catch.
        try {
            const LineReader reader(json);
            if (!headerRead) {
                r.header = ReadHeader(reader);
                headerRead = true;
                continue;
            }
            if (r.endFrame) throw std::runtime_error("a line after the end line");
            if (reader.Has("end")) {
                r.endFrame = reader.Whole("end", 0, std::numeric_limits<std::int64_t>::max() / 2);
                // The end may fall on the last event's own frame, but not before it; without
                // events it may be 0, a battle that ended at its load.
                if (*r.endFrame < (r.events.empty() ? 0 : r.events.back().frame))
                    throw std::runtime_error("the end comes before the last event");
                // A missing "quit" counts as false; one that is no boolean is refused.
                r.quit = reader.Has("quit") && reader.Flag("quit");
                continue;
            }
            // Events start at 1, the first frame after the load.
            const std::int64_t frame = reader.Whole("f", 1, std::numeric_limits<std::int64_t>::max() / 2);
            if (reader.Has("drop")) {
                // Must come before the order check below, as a drop usually goes back in time.
                // With events at 70, 77 and 80, a drop at 77 leaves only 70, and lastFrame returns
                // to 77 so that new events from 77 on are accepted.
                std::erase_if(r.events, [frame](const RecordedEvent& e) { return e.frame >= frame; });
                lastFrame = frame;
                continue;
            }
            // Equal frames pass, because one frame can take several events; they keep the order of
            // their lines.
            if (frame < lastFrame) throw std::runtime_error(fmt::format("frame {} comes after frame {}", frame, lastFrame));
            lastFrame = frame;
            r.events.push_back(ReadEvent(reader, frame));
        } catch (const std::runtime_error& e) {
            throw RecordingError(name, number, e.what());
        }
    }
    // Only an empty text gets here: a first line that is no valid header has already thrown.
    if (!headerRead) throw RecordingError(name, 0, "an empty file, not a recording");
    return r;
}

// A failed read comes back as text in read.error and is turned into a RecordingError about the
// file as a whole, so the caller handles it like a damaged line.
Recording ReadRecording(const std::filesystem::path& file) {
    const engine::TextFileRead read = engine::ReadTextFile(file, kMaxRecordingBytes);
    if (!read.error.empty()) throw RecordingError(file.string(), 0, "cannot read it: " + read.error);
    return ParseRecording(read.text, file.string());
}

}  // namespace app
