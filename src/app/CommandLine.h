#pragma once
// The dicesiege command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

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
    bool verbose = false;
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
