// The game's drawing roads, run as a player or CI runs them: the window under a virtual display
// with a short script and screenshots, headless screenshots, and the clear errors of a machine
// without a display or a font, or of a screenshot that cannot be written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/RenderBackend.h"

namespace fs = std::filesystem;

namespace {

// A short session as a player plays it: a die dragged onto the warriors card, a screenshot of the
// battle, the battle lost (development key), the game-over screen, then the retry control, which
// reloads the battle scene with the menu showing.
constexpr const char* kSmokeScript =
    "advance 1\n"
    "drag die 0 to spot 0\n"
    "advance 1\n"
    "expect UnitsManager.playerUnits.0.healthAmount > 0\n"
    "screenshot {DIR}/mid.png\n"
    "key d\n"
    "advance 1\n"
    "expect UIManager.GameOverUI == true\n"
    "expect UIManager.retryButton == true\n"
    "screenshot {DIR}/gameover.png\n"
    "click retryButton\n"
    "advance 1\n"
    "expect UIManager.MenuUI == true\n"
    "expect MainSceneManager.gameHasStarted == true\n";

struct Exit {
    int code;
    std::string err;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

class WindowSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dicesiege-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Script(const std::string& name, std::string text) {
        for (size_t at; (at = text.find("{DIR}")) != std::string::npos;) text.replace(at, 5, dir.string());
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    /// Runs the game with `args` (a fresh profile each time), after `prefix` (environment, xvfb-run).
    Exit Run(const std::string& prefix, const std::string& args) {
        std::string cmd = prefix + " timeout 120 " + DICESIEGE_BINARY + " " + args + " --profile " +
                          (dir / "profile").string() + " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
        int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "err")};
    }
    /// A portrait screenshot that is not blank: the background plus several colours drawn on it.
    void ExpectDrawn(const fs::path& file) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::exists(file));
        engine::PixelImage shot = engine::LoadPng(file);
        EXPECT_EQ(shot.width, 540);
        EXPECT_EQ(shot.height, 960);
        std::set<std::uint32_t> colours;
        for (int y = 0; y < shot.height; y += 2)
            for (int x = 0; x < shot.width; x += 2) colours.insert(shot.At(x, y));
        EXPECT_GE(colours.size(), 4u);
    }

    fs::path dir;
};

TEST_F(WindowSmokeTest, AScriptPlaysInTheWindowUnderAVirtualDisplayAndLeavesScreenshots) {
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs xvfb): no virtual display";
    // A real X11 window loads the system's GL and session-bus libraries, which keep a few
    // allocations to the end of the process; the sanitizer build's leak check is off for this run
    // only (the window's own code is leak-checked in process, under SDL's dummy video driver).
    Exit e = Run("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24'",
                 "--script " + Script("smoke.script", kSmokeScript) + " --screenshot " + (dir / "end.png").string());
    ASSERT_EQ(e.code, 0) << e.err;
    ExpectDrawn(dir / "mid.png");
    ExpectDrawn(dir / "gameover.png");
    ExpectDrawn(dir / "end.png");
}

TEST_F(WindowSmokeTest, ABattlePlayedInTheWindowIsWatchedAgainAndReplaysHeadlessToTheSameEnd) {
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs xvfb): no virtual display";
    const std::string battle =
        "advance 1\ndrag die 0 to spot 0\nclick pauseButton\nadvance 1\nkey p\nframes 1\nclick speedButton\nadvance 3\n"
        "key d\nadvance 1\nclick watchReplayButton\nframes 1\nexpect UIManager.GameOverUI == true\n";
    Exit e = Run("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24'",
                 "--script " + Script("battle.script", battle) + " --record " + (dir / "battle.jsonl").string() +
                     " --dump " + (dir / "window.json").string());
    ASSERT_EQ(e.code, 0) << e.err;
    Exit replay = Run("", "--headless --replay " + (dir / "battle.jsonl").string() + " --dump " + (dir / "replay.json").string());
    ASSERT_EQ(replay.code, 0) << replay.err;
    auto comparable = [](const fs::path& file) {
        nlohmann::json dump = nlohmann::json::parse(ReadFile(file));
        for (const char* differs : {"Replay", "log", "Audio", "frame"}) dump.erase(differs);  // the watch ran frames
        return dump;
    };
    EXPECT_EQ(comparable(dir / "replay.json"), comparable(dir / "window.json"));
}

TEST_F(WindowSmokeTest, HeadlessRunsTakeTheSameScreenshotsWithoutADisplay) {
    Exit e = Run("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --script " + Script("smoke.script", kSmokeScript) +
                                                          " --screenshot " + (dir / "end.png").string());
    ASSERT_EQ(e.code, 0) << e.err;
    ExpectDrawn(dir / "mid.png");
    ExpectDrawn(dir / "end.png");
}

struct Failure {
    const char* name;
    const char* prefix;
    const char* args;  // {DIR} is the test's folder
    const char* message;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class WindowFailureTable : public WindowSmokeTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(WindowFailureTable, ExitsWithTwoAndSaysWhatIsMissing) {
    const Failure& f = GetParam();
    Script("bad.script", "advance 1\nscreenshot\n");
    std::string args = f.args;
    for (size_t at; (at = args.find("{DIR}")) != std::string::npos;) args.replace(at, 5, dir.string());
    Exit e = Run(f.prefix, args);
    EXPECT_EQ(e.code, 2) << e.err;
    EXPECT_NE(e.err.find(f.message), std::string::npos) << e.err;
    EXPECT_EQ(std::count(e.err.begin(), e.err.end(), '\n'), 1) << "one line: " << e.err;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WindowFailureTable,
    ::testing::Values(Failure{"NoDisplay", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "",
                              "run with --headless"},
                      Failure{"NoFont", "env DICESIEGE_FONT=/nonexistent/font.ttf",
                              "--headless --screenshot {DIR}/a.png", "apt-get install fonts-dejavu-core"},
                      Failure{"UnwritableScreenshot", "", "--headless --screenshot /nonexistent/folder/a.png",
                              "/nonexistent/folder/a.png"},
                      Failure{"ScreenshotToAFullDisk", "", "--headless --screenshot /dev/full",
                              "cannot write the screenshot \"/dev/full\": No space left on device"},
                      Failure{"ScreenshotWithoutAFile", "", "--headless --script {DIR}/bad.script",
                              "bad.script:2: \"screenshot\" needs"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
