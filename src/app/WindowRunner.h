#pragma once
// The windowed run: the game in its SDL window, played with the mouse or a finger, stepped with the
// real frame time. With --script (or --autoplay) the script (or the bot) plays in the window
// instead, one frame shown per frame stepped, so a run can be watched; the player's own input is
// not read then.
#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

/// Opens the window and runs until it is closed, or until the script (or the bot) ends. Returns the exit code:
/// 0 done, 1 an expectation failed, 2 no window or renderer (the message says what to install),
/// or bad input.
int RunWindow(const Options& options, const std::filesystem::path& executable, std::ostream& out, std::ostream& err);

}  // namespace app
