#pragma once
// The dicesiege command line.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/SimulationOptions.h"

namespace app {

/// The screen to play on: a device profile of content/devices.json, and values that replace its
/// size (the safe area then becomes the whole screen), its dots per inch or its safe area. Nothing
/// asked is the default 540 x 960 phone (app/ScreenChoice.h).
struct ScreenRequest {
    std::optional<std::string> device;
    std::optional<std::array<int, 2>> size;
    std::optional<int> dpi;
    /// x, y, width, height in pixels from the bottom-left corner.
    std::optional<std::array<int, 4>> safeArea;
};

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    /// --campaign N: the balancing bot plays N battles, shopping between them.
    std::optional<int> campaign;
    std::optional<std::filesystem::path> script;
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> profile;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> screenshot;
    /// --replay FILE: play a recorded battle back; --record FILE: record the run's battle there too.
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> record;
    /// --no-resume: a battle the last run left unfinished (it was killed) is not resumed.
    bool noResume = false;
    bool verbose = false;
    /// --simulate: the balance simulator plays many battles and reports how hard each level is.
    bool simulate = false;
    SimulationOptions simulation;
    ScreenRequest screen;
};

/// Parses argv (without the program name); on a bad argument returns the message to show.
struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};
ParseResult ParseCommandLine(const std::vector<std::string>& args);

std::string HelpText();

/// Where save data lives when --profile is not given: $XDG_DATA_HOME/dicesiege, else
/// ~/.local/share/dicesiege (the current folder's .dicesiege when neither is known).
std::filesystem::path DefaultProfileFolder();

/// The content folder when --content is not given: the one the build was made from, else the one
/// installed beside the executable.
std::filesystem::path DefaultContentFolder(const std::filesystem::path& executable);

}  // namespace app
