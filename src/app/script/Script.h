#pragma once
// Scenario scripts: one command a line, `#` starts a comment. The whole script is checked before
// anything runs, so a bad line stops the run with its line number and nothing half-played.
//
// Commands are registered by name (ScriptCommands); each subsystem adds the roads a player has into
// it (src/app/script/*Commands.cpp). A command checks its arguments when the script is read and
// acts when the run reaches it.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class GameSession;

struct ScriptLine {
    int number = 0;
    std::string text;               // the line as written, without its comment
    std::vector<std::string> words;  // words[0] is the command
    /// The text after the first `count` words, as written (for values with spaces).
    std::string Rest(size_t count) const;
};

/// A line the run cannot take: names the script, the line and what is wrong.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& script, int line, const std::string& what);
    int line() const { return _line; }

private:
    int _line;
};

/// An `expect` that does not hold (exit code 1, not 2).
class ExpectationFailed : public ScriptError {
    using ScriptError::ScriptError;
};

struct ScriptContext {
    GameSession& session;
    std::string scriptName;
};

/// Whether a command arranges the save data: those at the top of a script run before the game
/// starts, so the game reads them at start-up as a returning player's save.
bool ArrangesSaveData(const ScriptLine& line);
/// Whether a command only reads the state (`expect`, `dump`): the only lines allowed after `quit`,
/// where they check the final state, quit's own top-up included.
bool ReadsFinalState(const ScriptLine& line);

struct CommandDef {
    std::string usage;  // shown when the line is wrong, e.g. "advance SECONDS"
    /// Returns what is wrong with the arguments, or nothing.
    std::function<std::optional<std::string>(const ScriptLine&)> check;
    /// Runs the line; throws std::exception with a reason when it cannot.
    std::function<void(ScriptContext&, const ScriptLine&)> run;
};

class ScriptCommands {
public:
    void Add(const std::string& name, CommandDef command) { _commands[name] = std::move(command); }
    const CommandDef* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    /// Every command of the game.
    static const ScriptCommands& Standard();

private:
    std::map<std::string, CommandDef> _commands;
};

struct Script {
    /// A script is a few hundred lines at most; a larger file is no script.
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

    std::string name;
    std::vector<ScriptLine> lines;

    /// Reads and checks a whole script; throws ScriptError at the first bad line, and at the first
    /// line holding a byte that is no text (binary content).
    static Script Parse(const std::string& text, const std::string& name, const ScriptCommands& commands);
    /// Parse of a regular file of at most kMaxBytes; a folder, a device, a FIFO or a larger file is
    /// refused before anything is read from it (line 0).
    static Script Load(const std::string& path, const ScriptCommands& commands);
};

/// Runs every line in order, starting the session (loading the first scene) after the leading
/// save-data lines; the lines after `quit` (Parse lets only expect and dump follow it) read the
/// final state. Throws ScriptError / ExpectationFailed.
void RunScript(GameSession& session, const Script& script, const ScriptCommands& commands);

// The commands of each subsystem.
void AddBaseCommands(ScriptCommands& commands);
void AddUnitsCommands(ScriptCommands& commands);
void AddScreenshotCommands(ScriptCommands& commands);
void AddCardsCommands(ScriptCommands& commands);
void AddUiCommands(ScriptCommands& commands);
void AddServicesCommands(ScriptCommands& commands);
void AddScreenCommands(ScriptCommands& commands);

// Argument helpers shared by the commands.
std::optional<double> ParseNumber(const std::string& text);
std::optional<int> ParseInt(const std::string& text);

}  // namespace app
