/*
 * Each line is stored first and then echoed if its level's flag is set; the static calls need a
 * live engine, since Engine::Current() does not return without one.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

void LogBook::Write(LogLevel level, std::string_view text) {
    _lines.push_back({level, std::string(text)});
    bool echo = level == LogLevel::Error ? echoErrors : echoInfo;
    // A view need not end in a null character, so the precision stops the read at its length.
    if (echo) std::fprintf(stderr, "%s: %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
}

const char* ToString(LogLevel level) { return level == LogLevel::Error ? "error" : "info"; }

void Log::Info(std::string_view text) { Engine::Current().log().Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Engine::Current().log().Write(LogLevel::Error, text); }

}  // namespace engine
