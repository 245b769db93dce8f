// A battle survives the game being killed: a game killed by SIGKILL mid-battle (in a forked
// child) resumes on the next start in the state it had reached, save data included, and again
// after a second kill; an unusable recording is set aside and the game starts normally.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/replay/BattleRecorder.h"
#include "app/replay/Recording.h"
#include "support/Session.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::RunScriptText;

// Drags, taps, the pause, a speed change and a focus loss, with the battle still going at the end.
constexpr const char* kBattle = R"(advance 2.5
drag die 0 to spot 0
advance 3
click speedButton
advance 2
key p
advance 1.5
key escape
advance 2
drag die 0 to spot 1
focus lost
advance 1
focus gained
click resumeButton
tap spot 0
advance 4
drag die 0 to background
advance 3
)";

/// The dump without what the outside world was already told (or heard, or felt) by the killed
/// game and is not done again, and without the replay's own section.
app::Json Comparable(app::Json dump) {
    for (const char* section : {"Replay", "Analytics", "Audio", "Haptics", "MyNotificationsManager", "log"})
        dump.erase(section);
    return dump;
}

std::string Difference(const app::Json& a, const app::Json& b) {
    return nlohmann::json::diff(a, b).dump().substr(0, 2000);
}

std::unique_ptr<app::GameSession> Session(const fs::path& profile, std::uint32_t seed) {
    app::SessionConfig config;
    config.seed = seed;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    config.profileFolder = profile;
    return std::make_unique<app::GameSession>(config);
}

struct Stop {};

/// Runs `script` in `session` and stops it when the battle's frame `frame` has run: `atStop`
/// runs then (before the next frame starts).
void RunUntil(app::GameSession& session, const std::string& script, std::int64_t frame,
              const std::function<void()>& atStop) {
    session.engine().beforeFrame = [&] {
        if (session.recorder()->battleFrame() == frame) {
            atStop();
            throw Stop{};
        }
    };
    try {
        RunScriptText(session, script);
    } catch (const Stop&) {
    }
    session.engine().beforeFrame = nullptr;
}

/// Forks a child that runs `play` and is killed by SIGKILL from inside at the battle's frame
/// `frame` (the child exits with 3 should its script end first).
void KilledAt(const std::function<void()>& play) {
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        play();
        _exit(3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed: " << status;
}

fs::path OnlyBattle(const fs::path& profile) {
    const auto kept = app::KeptBattles(profile / "replays");
    return kept.empty() ? fs::path{} : kept.back();
}

TEST(ResumeTest, AKilledBattleGoesOnFromWhereItWasAfterEachKill) {
    std::mt19937 pick(17);
    bool coinsLanded = false;
    for (std::uint32_t seed : {1u, 2u, 5u, 9u}) {
        // Within the script's 1164 frames; coins land from about frame 700 on.
        const std::int64_t killAt = std::uniform_int_distribution<std::int64_t>(200, 1150)(pick);
        SCOPED_TRACE(fmt::format("seed {}, killed at frame {}", seed, killAt));
        testing_support::TempFolder profile("resume");
        KilledAt([&] {
            auto game = Session(profile.path, seed);
            RunUntil(*game, kBattle, killAt, [] { std::raise(SIGKILL); });
        });
        ASSERT_TRUE(fs::exists(app::UnfinishedMarker(profile.path / "replays")));
        const std::int64_t held = app::ReadRecording(OnlyBattle(profile.path)).LastFrame();
        ASSERT_GT(held, 0);
        ASSERT_LE(held, killAt);

        // The uninterrupted battle, stopped at the last frame the recording holds.
        app::Json uninterrupted;
        {
            testing_support::TempFolder other("uninterrupted");
            auto game = Session(other.path, seed);
            RunUntil(*game, kBattle, held, [&] { uninterrupted = Comparable(Dump(*game)); });
        }
        coinsLanded = coinsLanded || uninterrupted["prefs"].contains("totalCoins");

        // The resume: the battle's state and the save data are where the killed game had them.
        {
            auto game = Session(profile.path, seed);
            ASSERT_TRUE(game->ResumeUnfinishedBattle());
            EXPECT_EQ(game->recorder()->battleFrame(), held);
            const app::Json resumed = Comparable(Dump(*game));
            ASSERT_TRUE(resumed == uninterrupted) << Difference(uninterrupted, resumed);
            EXPECT_TRUE(Dump(*game)["Audio"]["played"].empty()) << "the fast-forward is silent";
            game->RunFrames(1);
            EXPECT_EQ(Dump(*game)["PauseController"]["paused"], true) << "the battle waits for the player";
            // Destroyed without quitting: as good as a kill, for what is on disk.
        }

        // Killed a second time, after resuming it and playing on: it resumes again, in the
        // state the killed game had at its last input, which is the last frame it ran.
        app::Json atSecondKill;
        const fs::path dumped = profile.path / "second-kill.json";
        KilledAt([&] {
            auto game = Session(profile.path, seed);
            if (!game->ResumeUnfinishedBattle()) _exit(4);
            const std::int64_t last = game->recorder()->battleFrame() + 200;
            game->engine().beforeFrame = [&] {
                engine::Engine& e = game->engine();
                // An input in the last frame, so that the recording reaches it.
                if (game->recorder()->battleFrame() == last - 1) e.input().QueuePointerMove(3, 3);
                if (game->recorder()->battleFrame() == last) {
                    testing_support::WriteBytes(dumped, Comparable(Dump(*game)).dump());
                    std::raise(SIGKILL);
                }
            };
            RunScriptText(*game, "frames 2\nkey escape\nadvance 1\ndrag die 0 to spot 2\nadvance 1\nkey p\nadvance 1\n"
                                 "key p\nadvance 5\n");
        });
        atSecondKill = app::Json::parse(testing_support::ReadBytes(dumped));
        auto game = Session(profile.path, seed);
        ASSERT_TRUE(game->ResumeUnfinishedBattle());
        const app::Json resumed = Comparable(Dump(*game));
        EXPECT_TRUE(resumed == atSecondKill) << Difference(atSecondKill, resumed);
        // A battle that ends (here: left) is no longer resumed.
        RunScriptText(*game, "frames 2\nclick leaveButton\nframes 2\n");
        EXPECT_FALSE(fs::exists(app::UnfinishedMarker(profile.path / "replays")));
    }
    EXPECT_TRUE(coinsLanded) << "no kill came after a coin landed: the save data's coins went untested";
}

TEST(ResumeTest, AnUnusableRecordingIsSetAsideAndTheGameStartsNormally) {
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"damaged", [](std::string text) { return text + "{\"f\":9999,\"jump\":true}\n"; }, "an event of no known kind"},
        {"other content",
         [](std::string text) { return text.replace(text.find("\"content\":\"") + 11, 16, "0123456789abcdef"); },
         "recorded with other content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder profile("aside");
        {
            auto game = Session(profile.path, 3);
            RunScriptText(*game, "advance 2\ndrag die 0 to spot 0\nadvance 1\n");
        }  // not quit: unfinished
        const fs::path battle = OnlyBattle(profile.path);
        ASSERT_TRUE(fs::exists(app::UnfinishedMarker(profile.path / "replays")));
        testing_support::WriteBytes(battle, c.damage(testing_support::ReadBytes(battle)));
        const std::string bytes = testing_support::ReadBytes(battle);

        auto game = Session(profile.path, 3);
        EXPECT_FALSE(game->ResumeUnfinishedBattle());
        EXPECT_EQ(testing_support::ReadBytes(battle.string() + ".unusable"), bytes) << "kept as it was";
        const app::Json log = Dump(*game)["log"];
        ASSERT_EQ(log.size(), 1u) << log.dump();
        EXPECT_NE(log[0]["text"].get<std::string>().find(c.logged), std::string::npos) << log.dump();
        EXPECT_NE(log[0]["text"].get<std::string>().find("set aside as " + battle.filename().string() + ".unusable"),
                  std::string::npos);
        game->Start();
        game->RunFrames(2);
        EXPECT_EQ(Dump(*game)["scene"], "Level") << "a fresh start";
    }
}

TEST(ResumeTest, TheCommandLineResumesUnlessToldNotTo) {
    for (const bool noResume : {false, true}) {
        SCOPED_TRACE(noResume ? "--no-resume" : "resumed");
        testing_support::TempFolder profile("cli");
        {
            auto game = Session(profile.path, 6);
            RunScriptText(*game, "advance 2\ndrag die 0 to spot 0\nadvance 2\n");
        }  // not quit: unfinished
        const fs::path battle = OnlyBattle(profile.path);
        const fs::path dump = profile.path / "dump.json";
        const std::string command = fmt::format("{} --headless --profile {} --dump {} {} > /dev/null 2>&1", DICESIEGE_BINARY,
                                                profile.path.string(), dump.string(), noResume ? "--no-resume" : "");
        ASSERT_EQ(std::system(command.c_str()), 0);
        const app::Json after = app::Json::parse(testing_support::ReadBytes(dump));
        EXPECT_EQ(after["PauseController"]["paused"], !noResume);
        EXPECT_EQ(after["Replay"]["recording"], noResume ? "battle-000002.jsonl" : battle.filename().string());
        EXPECT_TRUE(fs::exists(battle)) << "an unresumed battle stays among the kept ones";
        EXPECT_FALSE(fs::exists(app::UnfinishedMarker(profile.path / "replays"))) << "the run quit";
    }
}

TEST(ResumeTest, NoMarkerIsLeftByABattleThatEndedOrAGameThatQuit) {
    testing_support::TempFolder profile("ended");
    {
        auto game = Session(profile.path, 4);
        RunScriptText(*game, "advance 1\n");
        game->Quit();
    }
    EXPECT_FALSE(fs::exists(app::UnfinishedMarker(profile.path / "replays")));
    auto game = Session(profile.path, 4);
    EXPECT_FALSE(game->ResumeUnfinishedBattle());
    game.reset();

    // A marker naming anything but a kept battle of its own folder reads nothing.
    testing_support::WriteBytes(app::UnfinishedMarker(profile.path / "replays"), "../battle-000001.jsonl\n");
    game = Session(profile.path, 4);
    EXPECT_FALSE(game->ResumeUnfinishedBattle());
    EXPECT_NE(Dump(*game)["log"].dump().find("names no recorded battle"), std::string::npos);
}

}  // namespace
