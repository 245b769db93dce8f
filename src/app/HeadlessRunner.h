#pragma once
// The headless run: no window, a fixed 1/60 s frame, driven by a script, by the bot, or for
// 10 seconds on its own. The run ends with the application-quit notifications.
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

/// Runs headless and returns the process exit code (0 done, 1 an expectation failed, 2 bad input).
int RunHeadless(const Options& options, const std::filesystem::path& executable, std::ostream& out,
                std::ostream& err);

}  // namespace app
