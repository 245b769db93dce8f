#include "app/script/Script.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "engine/core/Printable.h"
#include "engine/core/TextFile.h"

namespace app {

ScriptError::ScriptError(const std::string& script, int line, const std::string& what)
    // The script's own bytes are shown escaped, so the message stays one printable line.
    : std::runtime_error(engine::Printable(fmt::format("{}:{}: {}", script, line, what))), _line(line) {}

std::string ScriptLine::Rest(size_t count) const {
    size_t pos = 0;
    for (size_t i = 0; i < count; ++i) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = text.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    size_t start = text.find_first_not_of(" \t", pos);
    if (start == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

const CommandDef* ScriptCommands::Find(const std::string& name) const {
    auto it = _commands.find(name);
    return it == _commands.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptCommands::Names() const {
    std::vector<std::string> names;
    for (auto& entry : _commands) names.push_back(entry.first);
    return names;
}

const ScriptCommands& ScriptCommands::Standard() {
    static const ScriptCommands commands = [] {
        ScriptCommands c;
        AddBaseCommands(c);
        AddUnitsCommands(c);
        AddScreenshotCommands(c);
        AddCardsCommands(c);
        AddUiCommands(c);
        AddServicesCommands(c);
        AddScreenCommands(c);
        return c;
    }();
    return commands;
}

namespace {
std::string StripComment(const std::string& line) {
    // `#` starts a comment unless it is inside double quotes (a string value may hold one).
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

/// A byte that text never holds (a control byte other than tab and the line ends), if any.
std::optional<size_t> NonTextByte(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f) return i;
    }
    return std::nullopt;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
}  // namespace

bool ReadsFinalState(const ScriptLine& line) { return line.words[0] == "expect" || line.words[0] == "dump"; }

Script Script::Parse(const std::string& text, const std::string& name, const ScriptCommands& commands) {
    Script script;
    script.name = name;
    std::istringstream in(text);
    int number = 0;
    int quitLine = 0;  // the line of `quit`, once read
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        if (auto at = NonTextByte(raw))
            throw ScriptError(name, number,
                              fmt::format("the line holds the byte {} at column {}, which is not text; a script is "
                                          "a text file",
                                          engine::Printable(raw.substr(*at, 1)), *at + 1));
        ScriptLine line;
        line.number = number;
        line.text = StripComment(raw);
        line.words = Words(line.text);
        if (line.words.empty()) continue;
        const CommandDef* command = commands.Find(line.words[0]);
        if (!command) {
            std::string known;
            for (auto& n : commands.Names()) known += (known.empty() ? "" : ", ") + n;
            throw ScriptError(name, number, fmt::format("unknown command \"{}\" (known: {})", line.words[0], known));
        }
        if (auto problem = command->check(line))
            throw ScriptError(name, number, fmt::format("{} (usage: {})", *problem, command->usage));
        // Nothing plays after the application has quit; only reading the final state makes sense.
        if (quitLine != 0 && !ReadsFinalState(line))
            throw ScriptError(name, number,
                              fmt::format("\"{}\" after quit (line {}): only expect and dump may follow quit, "
                                          "and they read the final state",
                                          line.words[0], quitLine));
        if (line.words[0] == "quit") quitLine = number;
        script.lines.push_back(std::move(line));
    }
    return script;
}

Script Script::Load(const std::string& path, const ScriptCommands& commands) {
    engine::TextFileRead read = engine::ReadTextFile(path, kMaxBytes);
    if (!read.error.empty()) throw ScriptError(path, 0, "cannot read the script file: " + read.error);
    return Parse(read.text, path, commands);
}

bool ArrangesSaveData(const ScriptLine& line) { return line.words[0] == "pref"; }

void RunScript(GameSession& session, const Script& script, const ScriptCommands& commands) {
    ScriptContext context{session, script.name};
    for (const ScriptLine& line : script.lines) {
        if (!session.started() && !ArrangesSaveData(line)) session.Start();
        const CommandDef* command = commands.Find(line.words[0]);
        if (!command) throw ScriptError(script.name, line.number, "unknown command \"" + line.words[0] + "\"");
        try {
            command->run(context, line);
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& e) {
            throw ScriptError(script.name, line.number, e.what());
        }
    }
    if (!session.started()) session.Start();
}

namespace {

/// A plain decimal number: an optional minus, digits with an optional point (digits on at least
/// one side), an optional exponent. No sign plus, no spaces, no hexadecimal, no "inf" or "nan".
bool IsDecimalNumber(std::string_view text) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

std::optional<double> ParseNumber(const std::string& text) {
    if (!IsDecimalNumber(text)) return std::nullopt;
    // Read in the classic locale, whatever the process's is; the text is known to be well formed,
    // so the stream only converts it (floating-point from_chars is missing from some standard
    // libraries the game is built with).
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace app
