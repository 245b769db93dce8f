// The scenario script: what is refused before the run starts, and what `expect` compares.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/script/Expectation.h"
#include "app/ScreenChoice.h"
#include "app/script/Script.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

// Checks how text and options given by a person are taken in: script parsing and loading, `expect`
// checks against a JSON dump, the command line, and the choice of screen. The wide cases are
// tables: a plain struct holds an input and its outcome, a parameterised fixture hands one row at
// a time to a TEST_P, and the INSTANTIATE block lists the rows. Messages are mostly matched by
// fragment, which leaves the rest of their wording free. Script and screen errors arrive as
// exceptions, whereas expectations and the command line hand an error back as a value.
struct BadLine {
    std::string script;
    // Counted from 1 over the raw text, comments and blank lines included: a comment, an empty
    // line and then `advance soon` give 3.
    int line;
    // A fragment the message must contain, so a row pins the reason and not the full sentence.
    const char* mentions;
};

class ScriptRefuses : public ::testing::TestWithParam<BadLine> {};

// A row passes only through the ScriptError handler: FAIL returns from the test at once when Parse
// accepts the script, and an exception of another type escapes to gtest, which reports it as a
// failure.
TEST_P(ScriptRefuses, NamingTheLineAndTheProblem) {
    try {
        Script::Parse(GetParam().script, "s.txt", ScriptCommands::Standard());
        FAIL() << "accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), GetParam().line);
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("s.txt:"), std::string::npos) << e.what();
        // Holds for signed and unsigned char alike: a byte such as 0x89 is negative when char is
        // signed and fails the first comparison, otherwise it fails the second. Line breaks are
        // below 0x20, so this also keeps the message on one line.
        for (char c : std::string(e.what())) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte in: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRefuses,
    ::testing::Values(BadLine{"frames 1\njump 3\n", 2, "unknown command \"jump\""},
                      BadLine{"# c\n\nadvance soon\n", 3, "not a number of seconds"},
                      BadLine{"advance -1\n", 1, "not a number of seconds"},
                      BadLine{"frames 2.5\n", 1, "not a frame count"},
                      BadLine{"key ctrl\n", 1, "unknown key"},
                      BadLine{"focus maybe\n", 1, "\"lost\" or \"gained\""},
                      BadLine{"quit now\n", 1, "takes 0 arguments"},
                      BadLine{"pref set K int 2147483648\n", 1, "not a 32-bit integer"},
                      BadLine{"pref set K double 1\n", 1, "unknown type"},
                      BadLine{"pref get K\n", 1, "pref set KEY TYPE VALUE"},
                      BadLine{"expect a.b =~ 3\n", 1, "unknown operator"},
                      BadLine{"expect a.b ==\n", 1, "needs a path, an operator and a value"},
                      BadLine{"frames 1\nexpect frame == " + std::string(50000, '[') + std::string(50000, ']') + "\n", 2,
                              "nested at most 64 deep"},
                      BadLine{"expect M == {\"a\": 1, \"a\": 2}\n", 1, "\"a\" appears twice"},
                      BadLine{"frames 1\nkey \x01\n", 2, "the byte \\x01 at column 5, which is not text"},
                      BadLine{std::string("frames 1\0 2\n", 12), 1, "the byte \\x00 at column 9"},
                      BadLine{"\x89PNG\r\n\x1a\n", 1, "unknown command \"\\x89PNG\""},
                      BadLine{"frames 1\nquit\nexpect a.b == 1\nadvance 1\n", 4, "\"advance\" after quit (line 2)"}));

TEST(ScriptTest, CommentsBlankLinesAndStringValuesWithSpaces) {
    Script s = Script::Parse("  # only a comment\n\npref set DeckParsed string \"a:b # c\"  # note\nframes 3\n",
                             "s", ScriptCommands::Standard());
    // Only two of the four lines hold a command, and the indexing below relies on both being
    // there.
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].number, 3);
    // Words count from 0: pref, set, DeckParsed and string are 0 to 3, so Rest(4) starts at the
    // value. The # inside the quotes stays, while the trailing note and the spaces before it are
    // gone; the quotes themselves are kept.
    EXPECT_EQ(s.lines[0].Rest(4), "\"a:b # c\"");
    EXPECT_EQ(s.lines[1].number, 4);
}

// Numbers in script lines: plain decimals only, read the same whatever the locale.
TEST(ScriptTest, NumbersArePlainDecimals) {
    // Forms that must be read: a missing digit on one side of the point, either case of the
    // exponent letter, and leading zeros, which do not mean octal (`007` is 7).
    const std::pair<const char*, double> read[] = {
        {"0", 0}, {"2.5", 2.5}, {"-0.25", -0.25}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000}, {"2.5E-1", 0.25},
        {"-1e+2", -100}, {"007", 7}, {"0.1", 0.1},
    };
    for (const auto& [text, value] : read) {
        const std::optional<double> parsed = ParseNumber(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, value) << text;  // exactly: the nearest double, as the compiler reads it
    }
    // strtod would take several of these whole, such as `+1`, ` 1`, `0x10`, `inf` and `nan`, so
    // swapping it in without further checks would break this loop. `1e400` is well formed but
    // beyond the largest double, about 1.8e308, and counts as no number rather than as infinity.
    for (const char* text : {"", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "e5", "0x10", "1,5", "inf", "nan",
                             "1e400", "--1", "1.2.3", "1e5.5"})
        EXPECT_FALSE(ParseNumber(text)) << '"' << text << '"';
}

struct Check {
    const char* path;
    const char* op;
    const char* value;
    // Whether the comparison is true of the dump. Every row must parse, so false means a failed
    // check and not a malformed expectation.
    bool holds;
};

class ExpectationTable : public ::testing::TestWithParam<Check> {};

// Two separate results are involved: Parse fills `e` and returns something only when the
// expectation is malformed, and Check returns a message only when the comparison fails. An empty
// failure therefore means the expectation held.
TEST_P(ExpectationTable, ComparesLikeAPersonReadsIt) {
    Json dump = Json::parse(R"({"prefs": {"FirstTimePlaying": 1, "DeckParsed": "a:b"},
                               "M": {"on": true, "t": 2.5, "list": [{"hp": 3}, {"hp": 0}]}})");
    Expectation e;
    ASSERT_FALSE(Expectation::Parse(GetParam().path, GetParam().op, GetParam().value, e));
    auto failure = e.Check(dump);
    EXPECT_EQ(!failure.has_value(), GetParam().holds) << (failure ? *failure : "held");
}

// Numbers compare by value, so 1 equals 1.0. Text may be given bare or in JSON quotes. Booleans
// support == and != but have no order, so `M.on < true` fails. A path without a value fails under
// != too: `prefs.Missing != 0` does not hold, which keeps a misspelt path from passing unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpectationTable,
    ::testing::Values(Check{"prefs.FirstTimePlaying", "==", "1", true}, Check{"prefs.FirstTimePlaying", "==", "1.0", true},
                      Check{"prefs.FirstTimePlaying", ">=", "2", false}, Check{"M.t", "<", "3", true},
                      Check{"M.on", "==", "true", true}, Check{"M.on", "!=", "false", true},
                      Check{"M.on", "<", "true", false}, Check{"prefs.DeckParsed", "==", "a:b", true},
                      Check{"prefs.DeckParsed", "==", "\"a:b\"", true}, Check{"M.list.1.hp", "==", "0", true},
                      Check{"M.list.2.hp", "==", "0", false}, Check{"prefs.Missing", "!=", "0", false},
                      Check{"M.list.x", "==", "0", false}));

TEST(ExpectationTest, AMissingValueNamesWhereThePathStopsAndWhy) {
    const Json dump = Json::parse(R"({"prefs": {}, "M": {"on": true, "list": [{"hp": 3}, {"hp": 0}]}})");
    // The 20-digit index is larger than a 64-bit integer can hold (at most 18446744073709551615),
    // yet the message must repeat it digit for digit and not a wrapped value. A trailing dot, as
    // in `M.list.`, leaves an empty last step, which is reported as such.
    const std::pair<const char*, const char*> cases[] = {
        {"M.list.99999999999999999999.hp", "M.list is an array of 2 elements; index 99999999999999999999 is out of range"},
        {"M.list.2", "M.list is an array of 2 elements; index 2 is out of range"},
        {"M.list.-1", "\"-1\" is not an index"},
        {"M.list.", "\"\" is not an index"},
        {"M.on.x", "M.on is a boolean, which has no member or element \"x\""},
        {"prefs.Missing", "prefs has no member \"Missing\""},
        {"Nothing", "the dump has no member \"Nothing\""},
    };
    for (const auto& [path, problem] : cases) {
        Expectation e;
        ASSERT_FALSE(Expectation::Parse(path, "==", "0", e));
        auto failure = e.Check(dump);
        // Must stop the test here, since the lines below dereference `failure`.
        ASSERT_TRUE(failure) << path;
        EXPECT_NE(failure->find(std::string("expect ") + path + " == 0 failed: there is no value at that path"),
                  std::string::npos)
            << *failure;
        EXPECT_NE(failure->find(problem), std::string::npos) << *failure;
    }
}

TEST(ExpectationTest, FailureNamesPathExpectedAndActual) {
    Expectation e;
    Expectation::Parse("M.t", "==", "3", e);
    auto failure = e.Check(Json::parse(R"({"M": {"t": 2.5}})"));
    ASSERT_TRUE(failure);
    // The one place where the whole message is compared, so any change to its wording shows up
    // here.
    EXPECT_EQ(*failure, "expect M.t == 3 failed: actual value is 2.5");
}

TEST(ScriptFileTest, WhatIsNoScriptFileIsRefusedBeforeAnythingIsReadFromIt) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("dicesiege-scriptfile-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; mkfifo fails when its
    // path already exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.script");
    ASSERT_EQ(::mkfifo((dir / "fifo.script").c_str(), 0600), 0);  // reading it would wait for a writer
    // One byte over the limit. A file of # signs is otherwise just a comment, so size is the only
    // ground for refusal. The temporary stream closes at the end of the statement, so the bytes
    // are on disk before Load looks.
    std::ofstream(dir / "big.script") << std::string(Script::kMaxBytes + 1, '#');
    // Reading the first two would not end by itself: the device never runs out of bytes and the
    // FIFO has no writer. A wrong order of checks in Load would thus show as a hang. The last path
    // is deliberately never created.
    const std::pair<fs::path, const char*> cases[] = {
        {"/dev/urandom", "it is a device, not a file"},
        {dir / "fifo.script", "it is a FIFO, not a file"},
        {dir / "folder.script", "it is a folder, not a file"},
        {dir / "big.script", "it is larger than 4194304 bytes"},
        {dir / "none.script", "it cannot be opened"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            Script::Load(file.string(), ScriptCommands::Standard());
            // ADD_FAILURE does not return, so the remaining files are still tried and the folder
            // is still removed at the end.
            ADD_FAILURE() << file << " was read as a script";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string() + ":0: cannot read the script file: " + reason),
                      std::string::npos)
                << e.what();
        }
    }
    fs::remove_all(dir);
}

struct Args {
    std::vector<std::string> args;
    const char* error;  // empty: accepted
};

class CommandLineTable : public ::testing::TestWithParam<Args> {};

// The first check alone proves nothing for accepted rows: an empty fragment is found at position 0
// of any message. The second check therefore demands an empty error for them.
TEST_P(CommandLineTable, AcceptsOrExplains) {
    auto result = ParseCommandLine(GetParam().args);
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    if (!*GetParam().error) {
        EXPECT_TRUE(result.error.empty()) << result.error;
    }
}

// 4294967295 is the largest seed that fits 32 bits, and one more is refused. Repeating an option
// is allowed. An option that needs a value does not swallow a following option: `--script --seed
// 4` complains about `--seed` instead of taking it as a path. `0x10` is read as width 0 and height
// 10, not as a hexadecimal number.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTable,
    ::testing::Values(Args{{"--headless", "--seed", "42", "--script", "a", "--profile", "p", "--dump", "d"}, ""},
                      Args{{"--seed", "4294967295"}, ""}, Args{{"--seed", "1", "--seed", "2"}, ""}, Args{{"--seed", "4294967296"}, "--seed needs a whole number"},
                      Args{{"--seed", "-1"}, "--seed needs"}, Args{{"--seed"}, "--seed needs a value"},
                      Args{{"--script"}, "--script needs a value"},
                      Args{{"--script", "--seed", "4"}, "--script needs a path, not the option \"--seed\""}, Args{{"--fast"}, "unknown argument \"--fast\""},
                      Args{{"--script", "a", "--autoplay"}, "cannot be used together"},
                      Args{{"--campaign", "12"}, ""}, Args{{"--campaign", "0"}, "--campaign needs a number of battles"},
                      Args{{"--campaign", "ten"}, "--campaign needs"}, Args{{"--campaign", "3", "--autoplay"}, "--campaign cannot"},
                      Args{{"--device", "tablet", "--screen", "1125x2436", "--dpi", "458", "--safe-area", "0,102,1125,2202"}, ""},
                      Args{{"--device", "--seed"}, "--device needs a device name, not the option"},
                      Args{{"--screen", "1080"}, "--screen needs WxH"}, Args{{"--screen", "0x10"}, "--screen needs WxH"},
                      Args{{"--screen", "1080x1920x3"}, "--screen needs WxH"}, Args{{"--dpi", "0"}, "--dpi needs dots per inch"},
                      Args{{"--safe-area", "0,0,10"}, "--safe-area needs X,Y,W,H"},
                      Args{{"--safe-area", "0,0,0,10"}, "--safe-area needs a width and a height above 0"}));

TEST(ScreenChoiceTest, TheDeviceIsTakenThenTheGivenValuesReplaceItsOwn) {
    content::DeviceProfiles devices;
    devices.devices.push_back({"notched", "", engine::ScreenDescription::Whole({1125, 2436}, 458)});
    // Leaves 102 pixels at the top and 2436 - 102 - 2202 = 132 at the bottom outside the safe
    // area, so it can be told apart from the whole screen.
    devices.devices.back().screen.safeArea = {0, 102, 1125, 2202};
    devices.devices.back().screen.device = "notched";

    // Builds a request in which an empty optional means that the option was not given.
    const auto ask = [](std::optional<std::string> device, std::optional<std::array<int, 2>> size,
                        std::optional<std::array<int, 4>> safeArea) {
        ScreenRequest request;
        request.device = std::move(device);
        request.size = size;
        request.safeArea = safeArea;
        return request;
    };
    // The catalogue here holds only the notched device, so the default size cannot come from it.
    const engine::ScreenDescription plain = ChooseScreen({}, devices);
    EXPECT_EQ(plain.size, (engine::PixelSize{540, 960})) << "nothing asked is the default phone";
    EXPECT_EQ(ChooseScreen(ask("notched", {}, {}), devices).safeArea, (engine::Rect{0, 102, 1125, 2202}));
    // Only the size is replaced. The old safe area would reach down to 2304, past the new height
    // of 1280, so it is dropped, while the density has no such tie to the size and stays.
    const engine::ScreenDescription resized = ChooseScreen(ask("notched", {{800, 1280}}, {}), devices);
    EXPECT_EQ(resized.safeArea, (engine::Rect{0, 0, 800, 1280})) << "a new size is safe as a whole";
    EXPECT_EQ(resized.dpi, 458.0f);
    EXPECT_EQ(resized.device, "") << "it is no longer that device's screen";

    EXPECT_THROW(ChooseScreen(ask("phablet", {}, {}), devices), ScreenChoiceError);
    // The area starts at x 0 and is 101 wide, one pixel more than the screen.
    EXPECT_THROW(ChooseScreen(ask({}, {{100, 100}}, {{0, 0, 101, 10}}), devices), ScreenChoiceError)
        << "a safe area outside the screen";
}

}  // namespace
