#pragma once
// Log: the game's diagnostics. Information and error lines go to the current engine's log, which
// keeps every line of the run (the state dump shows them) and echoes them to stderr as configured.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The log of one engine: every line in order, plus where it is echoed.
class LogBook {
public:
    void Write(LogLevel level, std::string_view text);
    const std::vector<LogLine>& lines() const { return _lines; }
    void Clear() { _lines.clear(); }
    /// Whether information lines (errors always are) are echoed to stderr.
    bool echoInfo = false;
    bool echoErrors = true;

private:
    std::vector<LogLine> _lines;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
};

const char* ToString(LogLevel level);

}  // namespace engine
