/*
 * Turns the program's arguments into an Options record or one error text, and works out the
 * default folders for save data and content. ParseCommandLine builds a Parser whose value options
 * carry callbacks that check the text and write into the record by reference, so the record has to
 * outlive the parser. A refusal in a callback is thrown as a CLI::ValidationError, which
 * ParseCommandLine catches and turns into the result's error. Options that are fine alone but
 * clash are checked only after the parse has succeeded. HelpText builds the same parser over a
 * throwaway record, so help and parsing share one list of options.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

namespace {
// A campaign long enough for any balancing question, short enough to end.
constexpr std::uint32_t kMaxCampaignBattles = 1000;
// A simulation of a million battles a level is more than any question needs.
constexpr std::uint32_t kMaxSimulatedSeeds = 1000000;
constexpr std::uint32_t kMaxJobs = 1024;
// Beyond any screen made; a larger side is a typing slip.
constexpr std::uint64_t kMaxScreenSide = 16384;

constexpr const char* kDescription = "Dice Siege: roll dice, play cards, hold your base.";

// The raw string is printed as it stands, line breaks included. It opens with a line break, which
// sets the footer apart from the option list.
constexpr const char* kFooter = R"(
Without --script, --autoplay or --campaign a headless run plays 10 seconds and prints a summary.
--simulate plays headless battles with save data in memory and prints a table per level; the
campaign setup is what the --campaign bot owns on first reaching each level.
Exit codes: 0 done, 1 a script expectation failed, 2 bad command line, script or content,
3 the save data could not be written by the end of the run.)";

/// A whole number in [low, high] written in plain decimal digits (no sign, no spaces, no hex).
bool ParseWhole(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t& out) {
    // Ten digits hold the largest bound in use, 4294967295, and keep the sum far below the 64-bit
    // limit, so the loop cannot overflow. Leading zeros count as digits: eleven characters are
    // refused even when the number is small.
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value < low || value > high) return false;
    out = value;
    return true;
}

/// Whole numbers in [low, high] joined by `separator` ("1080x1920", "0,102,1125,2202"), exactly `count`.
template <size_t N>
bool ParseWholes(const std::string& text, char separator, std::uint64_t low, std::uint64_t high,
                 std::array<int, N>& out) {
    // For "1080x1920" the first round finds the separator at 4 and reads "1080"; the second starts
    // at 5 and runs to the end of the text, reading "1920". Because the last piece takes all that
    // is left, "1x2x3" fails for a count of two on the piece "2x3". A missing or empty piece fails
    // as well. Numbers read before a failure stay in `out`, so callers should ignore it then.
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
        const size_t end = i + 1 < N ? text.find(separator, start) : text.size();
        if (end == std::string::npos) return false;
        std::uint64_t value = 0;
        if (!ParseWhole(text.substr(start, end - start), low, high, value)) return false;
        out[i] = static_cast<int>(value);
        start = end + 1;
    }
    return true;
}

/// A value may not be one of the options: "--script --seed 4" most likely lost the script's path.
void RefuseOptionAsValue(const std::string& name, const char* what, const std::string& value) {
    // Only a leading double dash is tested, so "-5" gets past here and is left to the option's own
    // check.
    if (value.rfind("--", 0) == 0)
        throw CLI::ValidationError(fmt::format("{} needs {}, not the option \"{}\"", name, what, value));
}

/// Builds the parser over `o`. Every option writes straight into the options record, so adding an
/// option is one line here plus its field.
class Parser {
public:
    explicit Parser(Options& o) : _app(kDescription, "dicesiege") {
        _app.footer(kFooter);
        _app.allow_extras();  // left-overs are refused by ParseCommandLine, naming the first one
        _app.get_formatter()->column_width(26);
        _app.add_flag("--headless", o.headless, "run without a window, at a fixed 1/60 s per frame");
        Path("--script", "FILE", o.script, "play a scenario script (see the README)");
        _app.add_flag("--autoplay", o.autoplay, "let the bot play the current level to its end");
        Whole(
            "--campaign", "N", "a number of battles", 1, kMaxCampaignBattles,
            [&o](std::uint64_t v) { o.campaign = static_cast<int>(v); },
            "the bot plays N battles from the saved level on, shopping before each");
        // The upper bound is the largest 32-bit value, so the cast below loses nothing.
        Whole(
            "--seed", "N", "a whole number", 0, 0xFFFFFFFFull,
            [&o](std::uint64_t v) { o.seed = static_cast<std::uint32_t>(v); },
            "seed of the game's random generator (default 1)");
        Path("--profile", "DIR", o.profile,
             "folder of the save data (default: $XDG_DATA_HOME/dicesiege)");
        Path("--content", "DIR", o.content, "folder of the authored data (default: the game's own content/)");
        Path("--dump", "FILE", o.dump, "write the game state as JSON at the end of the run");
        Path("--screenshot", "FILE", o.screenshot, "write a PNG of the last frame at the end of the run");
        Path("--replay", "FILE", o.replay, "play a recorded battle back (the save data is left alone)");
        Path("--record", "FILE", o.record, "also record the run's battle into FILE (for bug reports)");
        _app.add_flag("--no-resume", o.noResume, "start fresh, leaving a battle cut short by a kill unresumed");
        _app.add_flag("--verbose", o.verbose, "echo information log lines to stderr");
        SimulationOptions& sim = o.simulation;
        _app.add_flag("--simulate", o.simulate, "play many headless battles and report how hard each level is");
        Text("--levels", "A-B", "levels", false, [&sim](const std::string& v) { return ParseLevels(v, sim.firstLevel, sim.lastLevel); },
             "--simulate: the levels to play (default: all)");
        Whole(
            "--seeds", "N", "a number of seeds", 1, kMaxSimulatedSeeds,
            [&sim](std::uint64_t v) { sim.seeds = static_cast<int>(v); },
            "--simulate: battles per level and setup, seeds --seed to --seed + N - 1 (default 200)");
        // Each text appends its own entry and is parsed straight into it. A refused text leaves
        // that entry behind, but the refusal also ends the whole parse with an error.
        Text("--setup", "SETUP", "a setup", true,
             [&sim](const std::string& v) { return ParseSetup(v, sim.setups.emplace_back()); },
             "--simulate: new, campaign, or dice and deck like 6,4,0,0,0/Warriors,Archers "
             "(repeatable; default: new and campaign)");
        Text("--bot", "BOT", "a bot", true, [&sim](const std::string& v) { return ParseBot(v, sim.bots.emplace_back()); },
             "--simulate: autoplay, or casual (plays late and at random); repeatable (default autoplay)");
        Whole(
            "--jobs", "N", "a number of battles", 1, kMaxJobs, [&sim](std::uint64_t v) { sim.jobs = static_cast<int>(v); },
            "--simulate: battles played at once (default: one per core)");
        Path("--csv", "FILE", sim.csv, "--simulate: write the table as CSV (default: beside --chart)");
        Path("--chart", "FILE", sim.chart, "--simulate: draw the win rates as a PNG chart (default: beside --csv)");
        Text("--device", "NAME", "a device name", false,
             [&o](const std::string& v) {
                 // Both returns spell out std::string because a lambda's return type is deduced
                 // and has to be the same in each of them.
                 if (v.empty()) return std::string("--device needs a device name, not an empty text");
                 o.screen.device = v;
                 return std::string();
             },
             "play on a device profile of content/devices.json (default: a 540 x 960 phone)");
        Shape<2>("--screen", "WxH", 'x', 1, kMaxScreenSide, o.screen.size,
                 "a screen of W x H pixels, the whole of it safe (replaces the device's)");
        Whole(
            "--dpi", "N", "dots per inch", 1, 10000, [&o](std::uint64_t v) { o.screen.dpi = static_cast<int>(v); },
            "the screen's dots per inch (phone or tablet follows from the diagonal)");
        // The lower bound is 0 because X and Y may be 0. It holds for all four numbers, so
        // ParseCommandLine checks afterwards that W and H are above 0.
        Shape<4>("--safe-area", "X,Y,W,H", ',', 0, kMaxScreenSide, o.screen.safeArea,
                 "the safe area in pixels from the bottom-left corner (replaces the device's)");
    }

    CLI::App& app() { return _app; }

private:
    void Path(const std::string& name, const char* shape, std::optional<std::filesystem::path>& into,
              const std::string& help) {
        // `into` is a field of the options record and is captured by reference, while the name is
        // copied because the callback outlives this call. The field is set only once the text has
        // passed both checks, so an option that was not given leaves it empty.
        _app.add_option_function<std::string>(
                name,
                [name, &into](const std::string& v) {
                    if (v.empty()) throw CLI::ValidationError(fmt::format("{} needs a path, not an empty text", name));
                    RefuseOptionAsValue(name, "a path", v);
                    into = std::filesystem::path(v);
                },
                help)
            ->type_name(shape)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // the last one given wins
    }

    /// An option whose text `parse` checks and stores, answering the reason of a refusal (or nothing).
    /// A repeatable option hands every text given to `parse`, in order; otherwise the last one wins.
    template <class Parse>
    void Text(const std::string& name, const char* shape, const char* what, bool repeatable, Parse parse,
              const std::string& help) {
        // The copies are needed: CLI11 keeps the callback and runs it during the parse, long after
        // this method's arguments are gone. What `parse` itself refers to, such as the simulation
        // options, is still shared and not copied.
        auto check = [=](const std::string& v) {
            RefuseOptionAsValue(name, what, v);
            if (std::string problem = parse(v); !problem.empty()) throw CLI::ValidationError(problem);
        };
        // TakeAll hands over the texts of all occurrences together, so "--bot autoplay --bot
        // casual" runs `check` twice, in that order. The first refusal throws and the texts after
        // it are not looked at.
        if (repeatable) {
            _app.add_option_function<std::vector<std::string>>(
                    name, [=](const std::vector<std::string>& values) { for (const auto& v : values) check(v); }, help)
                ->type_name(shape)
                ->allow_extra_args(false)  // one text per --setup: "--setup a b" leaves b over
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            return;
        }
        _app.add_option_function<std::string>(name, check, help)
            ->type_name(shape)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    template <size_t N>
    void Shape(const std::string& name, const char* shape, char separator, std::uint64_t low, std::uint64_t high,
               std::optional<std::array<int, N>>& into, const std::string& help) {
        _app.add_option_function<std::string>(
                name,
                [=, &into](const std::string& v) {
                    RefuseOptionAsValue(name, shape, v);
                    // The numbers go into a local array first, so a text that fails halfway, such
                    // as "1080xabc", does not leave a half-written size in the record.
                    std::array<int, N> values{};
                    if (!ParseWholes<N>(v, separator, low, high, values))
                        throw CLI::ValidationError(fmt::format("{} needs {} (whole numbers from {} to {}), not \"{}\"",
                                                               name, shape, low, high, v));
                    into = values;
                },
                help)
            ->type_name(shape)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    // `store` gets a number already known to lie in [low, high]. That is what makes the narrowing
    // casts in the callers lossless, so a raised bound has to be checked against the type it is
    // cast to.
    template <class Store>
    void Whole(const std::string& name, const char* shape, const char* what, std::uint64_t low,
               std::uint64_t high, Store store, const std::string& help) {
        _app.add_option_function<std::string>(
                name,
                [=](const std::string& v) {
                    RefuseOptionAsValue(name, what, v);
                    std::uint64_t value = 0;
                    if (!ParseWhole(v, low, high, value))
                        throw CLI::ValidationError(
                            fmt::format("{} needs {} from {} to {}, not \"{}\"", name, what, low, high, v));
                    store(value);
                },
                help)
            ->type_name(shape)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // the last one given wins
    }

    CLI::App _app;
};

/// The simulator's options go with --simulate only, and --simulate plays no script and no single battle.
std::string CheckSimulation(const Options& o, const CLI::App& app) {
    if (!o.simulate) {
        // What counts is whether the option was given, not its value, so "--seeds 200" without
        // --simulate is refused although 200 is the default. With several such options the message
        // names the first in this list, not the first one typed.
        for (const char* name : {"--levels", "--seeds", "--setup", "--bot", "--jobs", "--csv", "--chart"})
            if (app.count(name) > 0) return fmt::format("{} goes with --simulate", name);
        return {};
    }
    for (const char* name : {"--script", "--autoplay", "--campaign", "--dump", "--screenshot"})
        if (app.count(name) > 0) return fmt::format("--simulate cannot be used with {}", name);
    return {};
}

/// CLI11's own text for a missing value names the option but not the remedy.
std::string Explain(const CLI::ParseError& e) {
    const std::string what = e.what();
    // "--seed: 1 required TEXT missing"
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
        return fmt::format("{} needs a value (see --help)", what.substr(0, what.find(':')));
    return what;
}
}  // namespace

// Parse failures are answered through `error` rather than thrown on. After an error the options
// may be partly filled, so callers should look at `error` before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    Parser parser(o);
    // CLI11 parses a reversed vector of arguments (it pops from the back).
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        parser.app().parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so its handler has to come first; in the
        // other order --help would be reported as an error.
        o.help = true;
        return result;
    } catch (const CLI::ParseError& e) {
        result.error = Explain(e);
        return result;
    }
    if (const auto extras = parser.app().remaining(); !extras.empty()) {
        result.error = fmt::format("unknown argument \"{}\" (see --help)", extras.front());
        return result;
    }
    // Indexes 2 and 3 are the width and the height: "0,102,0,2202" passes the range check while
    // parsing and is refused here.
    if (o.screen.safeArea && ((*o.screen.safeArea)[2] == 0 || (*o.screen.safeArea)[3] == 0))
        result.error = "--safe-area needs a width and a height above 0";
    if (o.script && o.autoplay) result.error = "--script and --autoplay cannot be used together";
    // These checks overwrite one another, so the last that applies is reported: --script,
    // --autoplay and --campaign together give this message, not the one before.
    if (o.campaign && (o.script || o.autoplay)) result.error = "--campaign cannot be used with --script or --autoplay";
    // The simulator's rules are looked at only when nothing has failed yet, because an empty
    // answer from CheckSimulation would otherwise wipe out an earlier error.
    if (result.error.empty()) result.error = CheckSimulation(o, parser.app());
    if (o.replay && (o.script || o.autoplay || o.campaign))
        result.error = "--replay plays a recorded battle; it cannot be used with --script, --autoplay or --campaign";
    if (o.replay && o.record) result.error = "--replay records nothing; it cannot be used with --record";
    return result;
}

std::string HelpText() {
    // The parser needs a record to bind its options to. Nothing is parsed here, so the record is
    // never written through them.
    Options unused;
    Parser parser(unused);
    return parser.app().help();
}

std::filesystem::path DefaultProfileFolder() {
    // A variable that is set but empty counts as not set, which avoids a folder relative to
    // wherever the program was started. With HOME as /home/me and no XDG_DATA_HOME the result is
    // /home/me/.local/share/dicesiege.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "dicesiege";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "dicesiege";
    return std::filesystem::current_path() / ".dicesiege";
}

std::filesystem::path DefaultContentFolder(const std::filesystem::path& executable) {
    // Passing an error code keeps is_directory from throwing, so a folder that cannot be examined
    // just moves the search on to the next candidate.
    std::error_code ec;
    std::filesystem::path built(DICESIEGE_CONTENT_DIR);
    if (std::filesystem::is_directory(built, ec)) return built;
    std::filesystem::path beside = executable.parent_path() / "content";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    // The last candidate is returned without a look at the disk, so the caller may get a folder
    // that does not exist. For /usr/bin/dicesiege it is /usr/bin/../share/dicesiege/content.
    return executable.parent_path() / ".." / "share" / "dicesiege" / "content";
}

}  // namespace app
