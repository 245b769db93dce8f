#include "app/CommandLine.h"

#include <cstdlib>

#include <fmt/format.h>

namespace app {

namespace {
// A campaign long enough for any balancing question, short enough to end.
constexpr std::uint32_t kMaxCampaignBattles = 1000;

bool ParseSeed(const std::string& text, std::uint32_t& seed) {
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    seed = static_cast<std::uint32_t>(value);
    return true;
}
}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = fmt::format("{} needs {}", a, what);
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--script" || a == "--profile" || a == "--content" || a == "--dump" || a == "--screenshot") {
            auto v = value("a path");
            if (!v) return result;
            std::filesystem::path p(*v);
            if (a == "--script") o.script = p;
            if (a == "--profile") o.profile = p;
            if (a == "--content") o.content = p;
            if (a == "--dump") o.dump = p;
            if (a == "--screenshot") o.screenshot = p;
        } else if (a == "--campaign") {
            auto v = value("a number of battles");
            if (!v) return result;
            std::uint32_t battles = 0;
            if (!ParseSeed(*v, battles) || battles < 1 || battles > kMaxCampaignBattles) {
                result.error = fmt::format("--campaign needs a number of battles from 1 to {}, not \"{}\"",
                                           kMaxCampaignBattles, *v);
                return result;
            }
            o.campaign = static_cast<int>(battles);
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return result;
            if (!ParseSeed(*v, o.seed)) {
                result.error = fmt::format("--seed needs a whole number from 0 to 4294967295, not \"{}\"", *v);
                return result;
            }
        } else {
            result.error = fmt::format("unknown argument \"{}\" (see --help)", a);
            return result;
        }
    }
    if (o.script && o.autoplay) result.error = "--script and --autoplay cannot be used together";
    if (o.campaign && (o.script || o.autoplay)) result.error = "--campaign cannot be used with --script or --autoplay";
    return result;
}

std::string HelpText() {
    return R"(Dice Siege: roll dice, play cards, hold your base.

usage: dicesiege [options]

  --headless         run without a window, at a fixed 1/60 s per frame
  --script FILE      play a scenario script (one command a line; see the README)
  --autoplay         let the bot play the current level to its end
  --campaign N       let the bot play N battles from the saved level on, buying
                     the cheapest affordable item in the shop before each; one
                     line per battle (level, result, coins, what it bought)
  --seed N           seed of the game's random generator (default 1)
  --profile DIR      folder of the save data (default: $XDG_DATA_HOME/dicesiege,
                     else ~/.local/share/dicesiege)
  --content DIR      folder of the authored data (default: the game's own content/)
  --dump FILE        write the game state as JSON at the end of the run
  --screenshot FILE  write a PNG of the last frame at the end of the run
  --verbose          echo information log lines to stderr
  --help             show this text

Without --script, --autoplay or --campaign a headless run plays 10 seconds and prints a summary.
Exit codes: 0 done, 1 a script expectation failed, 2 bad command line, script or content,
3 the save data could not be written by the end of the run.
)";
}

std::filesystem::path DefaultProfileFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "dicesiege";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "dicesiege";
    return std::filesystem::current_path() / ".dicesiege";
}

std::filesystem::path DefaultContentFolder(const std::filesystem::path& executable) {
    std::error_code ec;
    std::filesystem::path built(DICESIEGE_CONTENT_DIR);
    if (std::filesystem::is_directory(built, ec)) return built;
    std::filesystem::path beside = executable.parent_path() / "content";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return executable.parent_path() / ".." / "share" / "dicesiege" / "content";
}

}  // namespace app
