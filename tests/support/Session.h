#pragma once
// Test support: a game session over the real content with its save data in memory, and a way to
// run script text against it.
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/script/Script.h"

namespace testing_support {

inline std::unique_ptr<app::GameSession> MakeSession(std::uint32_t seed = 1) {
    app::SessionConfig config;
    config.seed = seed;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    return std::make_unique<app::GameSession>(config);
}

/// Runs script text (throws ScriptError / ExpectationFailed like a real run).
inline void RunScriptText(app::GameSession& session, const std::string& text, const std::string& name = "test") {
    const auto& commands = app::ScriptCommands::Standard();
    app::RunScript(session, app::Script::Parse(text, name, commands), commands);
}

inline app::Json Dump(app::GameSession& session) { return app::BuildStateDump(session.engine()); }

}  // namespace testing_support
