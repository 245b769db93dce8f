// Whole-game scenarios: every *.script file in this folder runs headless against the real content
// with fresh save data in memory; a failed `expect` fails the test with the script's own message.
// Also: determinism of the dump, and the executable's exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ProfileLock.h"
#include "support/Session.h"

namespace fs = std::filesystem;
using testing_support::MakeSession;
using testing_support::RunScriptText;

namespace {

// Runs scripts against sessions inside this process, then starts the built executable through a
// shell and judges it by its exit code and output. ScriptNames turns the script files into
// parameters for the Scenario suite. In the executable's half, CliTest gives each test an empty
// folder, Write puts input files there, and RunBinary brings back the code and both streams. Two
// runs within one test are linked only by the profile folder, so save data passes between them on
// disk.
std::string ReadFile(const fs::path& p) {
    // A file that cannot be opened gives an empty string rather than an error, so the callers'
    // searches for a text in it fail.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns names without the extension, because they also serve as test names; the Scenario test
// adds ".script" again to find the file.
std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(fs::path(DICESIEGE_TESTS_DIR) / "scenarios"))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    // Directory iteration has no specified order, so sorting keeps the order of the tests the same
    // on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, Holds) {
    fs::path file = fs::path(DICESIEGE_TESTS_DIR) / "scenarios" / (GetParam() + ".script");
    auto session = MakeSession();
    const auto& commands = app::ScriptCommands::Standard();
    try {
        app::RunScript(*session, app::Script::Load(file.string(), commands), commands);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
}

// The file name becomes the last part of the test name, so "play_by_finger.script" runs as
// Scripts/Scenario.Holds/play_by_finger. GoogleTest accepts only letters, digits and underscores
// there, which limits how a script may be named.
INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& param_info) { return param_info.param; });

TEST(DeterminismTest, SameSeedScriptAndSaveGiveAByteIdenticalDump) {
    const std::string script = "advance 3\nkey d\nframes 2\nkey c\nadvance 1\nfocus lost\nfocus gained\n";
    auto run = [&](std::uint32_t seed) {
        auto session = MakeSession(seed);
        // Stored before Start, so the session already has this value when it begins.
        session->engine().prefs().Set("NbTimesInMenu", 1);
        session->Start();
        RunScriptText(*session, script);
        // Quit comes before the dump, so whatever it changes in the state is compared as well.
        session->Quit();
        return app::DumpText(session->engine());
    };
    std::string first = run(7);
    EXPECT_EQ(first, run(7));
    // Two runs that both did nothing would also be equal, so the frame number proves the script
    // ran. At 60 frames a second, advance 3 gives 180 frames, frames 2 gives 2 and advance 1 gives
    // 60; that makes 242, and one more frame outside these commands makes 243.
    EXPECT_NE(first.find("\"frame\": 243"), std::string::npos) << first;
}

// Checks both directions: the balance of 10 must read as 50 after quit, and an expect that still
// asks for 10 must throw. The second half matters because a script that stopped at quit would pass
// the first half without checking anything.
TEST(ScriptAfterQuitTest, AnExpectAfterQuitChecksTheFinalStateWithQuitsTopUp) {
    const std::string save = "pref set FirstTimePlaying int 1\npref set NbTimesInMenu int 1\npref set totalCoins int 10\n";
    {
        auto holding = MakeSession();
        EXPECT_NO_THROW(RunScriptText(*holding, save + "frames 1\nquit\nexpect prefs.totalCoins == 50\n"));
    }
    auto failing = MakeSession();
    try {
        RunScriptText(*failing, save + "frames 1\nquit\nexpect prefs.totalCoins == 10\n", "s");
        ADD_FAILURE() << "the expect after quit did not run";
    } catch (const app::ExpectationFailed& e) {
        EXPECT_EQ(e.line(), 6);
    }
}

// --- the executable itself -----------------------------------------------------------------------

struct Exit {
    int code;
    std::string out, err;
};

/// Runs the executable with `args`; `shell` runs before it in the same shell (limits, traps).
Exit RunBinary(const std::string& args, const std::string& shell = "") {
    // The process id keeps test processes running side by side apart. Calls within one process
    // reuse the folder, which works because each call removes it before returning.
    fs::path dir = fs::temp_directory_path() / ("dicesiege-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The text in shell is put directly before the program, so it must end with its own separator,
    // such as "; ". The shell splits args at spaces, so a path inside it must not contain any.
    std::string cmd = shell + std::string(DICESIEGE_BINARY) + " " + args + " >" + (dir / "out").string() + " 2>" +
                      (dir / "err").string();
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, and WEXITSTATUS extracts the code.
    // Both files must be read here, before the folder is removed.
    Exit e{WEXITSTATUS(status), ReadFile(dir / "out"), ReadFile(dir / "err")};
    fs::remove_all(dir);
    return e;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dicesiege-clitest-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an interrupted run could hold an old
        // profile; removing it first gives each test fresh save data.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed out. It does not create folders, so a name such as
    // "content/levels.json" needs its folder made first.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    // Starts with a space so that it can be appended directly to other arguments. Every call in a
    // test names the same folder, so a second run finds what the first one saved.
    std::string Profile() { return " --profile " + (dir / "profile").string(); }
    fs::path dir;
};

TEST_F(CliTest, UnscriptedRunPlaysTenSecondsAndSummarises) {
    Exit e = RunBinary("--headless" + Profile());
    EXPECT_EQ(e.code, 0) << e.err;
    // Ten seconds at 60 frames a second are 600 frames, plus the one extra frame that the
    // determinism test also counts.
    EXPECT_NE(e.out.find("frame 601"), std::string::npos) << e.out;
}

TEST_F(CliTest, TheLargestSavedLevelCounterShowsTheLevelAfterIt) {
    std::string script = Write("level.script", "pref set CurrentLevel int 2147483647\n");
    // This run only stores the counter; the next one reads it from the profile. The level shown is
    // one higher, 2147483648, which no longer fits a signed 32-bit integer.
    ASSERT_EQ(RunBinary("--headless --script " + script + Profile()).code, 0);
    Exit e = RunBinary("--headless" + Profile());
    EXPECT_EQ(e.code, 0) << e.err;
    EXPECT_NE(e.out.find("level 2147483648 (catalogue index"), std::string::npos) << e.out;
}

TEST_F(CliTest, FailedExpectationExitsOneNamingLinePathExpectedAndActual) {
    std::string script = Write("s.script", "frames 1\nexpect MainSceneManager.isVictory == true\n");
    Exit e = RunBinary("--headless --script " + script + Profile());
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.err.find("s.script:2: expect MainSceneManager.isVictory == true failed: actual value is false"),
              std::string::npos)
        << e.err;
}

TEST_F(CliTest, BadInputExitsTwoWithAClearLine) {
    struct Case {
        std::string args;
        std::string mentions;
    };
    fs::create_directories(dir / "content");
    // The -1 is the second cell of the first row of the first level; counted from zero, that is
    // the /levels/0/levelGrid/0/1 expected in the message below.
    Write("content/levels.json", R"({"levels": [{"levelGrid": [[0, -1]]}]})");
    const Case cases[] = {
        {"--bogus", "unknown argument \"--bogus\""},
        {"--headless --script " + Write("bad.script", "frames 1\nfly\n"), "bad.script:2: unknown command \"fly\""},
        {"--headless --script " + (dir / "none.script").string(), "cannot read the script file: it cannot be opened"},
        {"--headless --script /dev/urandom", "/dev/urandom:0: cannot read the script file: it is a device, not a file"},
        {"--headless --script " + dir.string(), "cannot read the script file: it is a folder, not a file"},
        {"--headless --script " + Write("deep.script", "expect frame == " + std::string(50000, '[') + "\n"),
         "deep.script:1: the value is refused: expected arrays and objects nested at most 64 deep"},
        {"--headless --content " + (dir / "content").string(), "levels.json: at /levels/0/levelGrid/0/1: expected"},
        {"--headless --script " + Write("load.script", "load Nowhere\n"), "there is no scene named \"Nowhere\""},
    };
    for (const Case& c : cases) {
        Exit e = RunBinary(c.args + Profile());
        EXPECT_EQ(e.code, 2) << c.args;
        EXPECT_NE(e.err.find(c.mentions), std::string::npos) << c.args << "\n" << e.err;
    }
}

TEST_F(CliTest, SaveDataOutlivesTheRunAndTheDumpShowsIt) {
    std::string first = Write("first.script", "advance 1\nkey d\nframes 1\n");
    ASSERT_EQ(RunBinary("--headless --script " + first + Profile()).code, 0);
    std::string second = Write("second.script",
                               "frames 1\nexpect prefs.FirstTimePlaying == 1\nexpect prefs.totalCoins == 5\n"
                               "expect GameManager.totalPlayTime > 1\n");
    // The script plays a single frame before its expects, so a totalPlayTime above 1 can only come
    // from the time the first run saved.
    Exit e = RunBinary("--headless --script " + second + Profile() + " --dump " + (dir / "d.json").string());
    EXPECT_EQ(e.code, 0) << e.err;
    EXPECT_NE(ReadFile(dir / "d.json").find("\"FirstTimePlaying\": 1"), std::string::npos);
}

TEST_F(CliTest, AValueThatCannotBeSavedByTheEndIsReportedAndExitsThree) {
    // A file size limit stands in for a full disk: no value this long fits.
    std::string script = Write("notes.script", "pref set Notes string " + std::string(200000, 'n') + "\nframes 1\n");
    // Going over the file size limit normally kills a process with SIGXFSZ. The empty trap makes
    // the shell ignore that signal, and the program inherits this, so its write fails with an
    // error that it can report.
    Exit e = RunBinary("--headless --script " + script + Profile(), "trap '' XFSZ; ulimit -f 64; ");
    EXPECT_EQ(e.code, 3) << e.err;
    EXPECT_NE(e.err.find("dicesiege: the save data could not be written (see the error above); the latest value of "
                         "\"Notes\" is lost"),
              std::string::npos)
        << e.err;
}

TEST_F(CliTest, ASecondGameOnAProfileInUseExitsTwo) {
    // Kept in a variable so that the lock object lives until the test ends, and so throughout the
    // child process's run.
    auto first = app::ProfileLock::Acquire(dir / "profile");  // this process is the first game
    Exit e = RunBinary("--headless" + Profile());
    EXPECT_EQ(e.code, 2) << e.err;
    EXPECT_NE(e.err.find("dicesiege: the profile \"" + (dir / "profile").string() + "\" is in use by another game"),
              std::string::npos)
        << e.err;
}

TEST_F(CliTest, HelpListsEveryOption) {
    Exit e = RunBinary("--help");
    EXPECT_EQ(e.code, 0);
    for (const char* option : {"--headless", "--script", "--seed", "--profile", "--content", "--dump", "--autoplay", "--campaign"})
        EXPECT_NE(e.out.find(option), std::string::npos) << option;
}

}  // namespace
