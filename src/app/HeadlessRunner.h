#pragma once
// The headless run: no window, a fixed 1/60 s frame, driven by a script, by the bot, or for
// 10 seconds on its own. The run ends with the application-quit notifications.
#include <functional>
#include <iosfwd>
#include <memory>

#include "engine/services/Audio.h"

#include "app/CommandLine.h"

namespace app {

class GameSession;

/// What a window adds to the run (WindowRunner): it is handed the session before anything runs,
/// and plays it in place of the unattended run when there is neither script nor bot.
struct RunPresenter {
    std::function<void(GameSession&)> attach;
    std::function<void(GameSession&)> playUnscripted;
    /// Shows a replay (--replay) to its end; headless, its frames simply run.
    std::function<void(GameSession&)> playReplay;
    /// The window's sound (see SessionConfig::makeAudio).
    std::function<std::unique_ptr<engine::AudioService>()> makeAudio;
};

/// The exit code of a run whose save data could not all be written at quit (when nothing else
/// failed first).
inline constexpr int kUnsavedExitCode = 3;

/// Runs headless and returns the process exit code (0 done, 1 an expectation failed, 2 bad input,
/// 3 the save data could not be written).
int RunHeadless(const Options& options, const std::filesystem::path& executable, std::ostream& out,
                std::ostream& err, const RunPresenter& presenter = {});

}  // namespace app
