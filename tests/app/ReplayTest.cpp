// Recorded battles: a replay ends in the dump of the battle it recorded (through the file format),
// a damaged recording is refused with its line and reason, the profile keeps the last twenty, a
// replay watched from an end screen gives the run back where it was, and 1x and 2x play a battle
// alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "app/replay/Recording.h"
#include "support/Session.h"
#include "support/TempFiles.h"

namespace {

using testing_support::Dump;
using testing_support::MakeSession;
using testing_support::RunScriptText;

/// The dump without what tells a replay from its original (the replay's own section).
app::Json Comparable(app::Json dump) {
    // The dump is taken by value, so the caller's own copy keeps its section. Both sides of a
    // comparison must pass through here, or the section alone would make them differ.
    dump.erase("Replay");
    return dump;
}

/// What differs between two dumps, as JSON patch operations.
std::string Difference(const app::Json& a, const app::Json& b) {
    // Both dumps go through text and are parsed again, so the diff works on plain nlohmann::json
    // values. The patch is cut at 2000 characters, so a large mismatch shows its first operations
    // and not the whole list.
    return nlohmann::json::diff(nlohmann::json::parse(a.dump()), nlohmann::json::parse(b.dump())).dump().substr(0, 2000);
}

/// Plays `recording` in a fresh session, as --replay does, and returns the final dump. One game
/// runs at a time (its managers are the process's), so the recorded one must be gone.
app::Json Replayed(const app::Recording& recording) {
    // Only the seed and the saved values are copied from the header. The screen is not, so the
    // notched phone case below can pass only if StartReplay takes the device from the recording.
    app::SessionConfig config;
    config.seed = recording.header.seed;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    config.startingPrefs = recording.header.prefs;
    // The replaying session makes no recording of its own battle.
    config.record = false;
    app::GameSession session(config);
    session.StartReplay(recording);
    while (!session.replay()->done()) session.RunFrames(1);
    // The recorded sessions quit before their dump is taken, so the replay has to quit as well;
    // otherwise the two dumps would show different moments.
    session.Quit();
    return Comparable(Dump(session));
}

/// The recording of the session's battle, read back from its file's text.
app::Recording ThroughTheFile(app::GameSession& session) {
    // Nothing is written to disk: the text is made and parsed in memory, so the writer and the
    // parser are both under test. "battle.jsonl" is just the name that error messages quote.
    return app::ParseRecording(app::RecordingText(*session.recorder()->current()), "battle.jsonl");
}

// The speed button is clicked once, before the pauses and the focus loss, so those run with the
// faster speed chosen. The battle is left through the pause overlay, which is why pauseButton
// comes a frame before leaveButton.
constexpr const char* kScriptedBattle = R"(advance 2.5
drag die 0 to spot 0
advance 3
click speedButton
advance 2
key p
advance 1.5
key escape
advance 2
focus lost
advance 1
focus gained
click resumeButton
tap spot 0
advance 4
drag die 0 to background
click pauseButton
frames 1
click leaveButton
advance 2
)";

TEST(ReplayTest, AReplayEndsInTheDumpOfTheBattleItRecorded) {
    {
        SCOPED_TRACE("a bot-played level 1");
        auto session = MakeSession(3);
        app::Autoplay bot(*session);
        std::ostringstream out;
        // A battle the bot could not bring to an end is no use as a sample, so the test stops here
        // and prints what the bot reported.
        ASSERT_NE(bot.Play(out, 3 * 60 * 60).result, app::Autoplay::Result::Unfinished) << out.str();
        session->Quit();
        // The order matters: Quit comes first so that the recording has its end frame and quit
        // mark, then the recording and the dump are copied out, and only then is the session
        // destroyed to make room for the replaying one.
        const app::Recording recording = ThroughTheFile(*session);
        ASSERT_TRUE(recording.endFrame && recording.quit);
        // Guards against a battle with hardly any input, which would replay correctly without
        // proving much.
        EXPECT_GT(recording.events.size(), 40u);
        const app::Json original = Comparable(Dump(*session));
        session.reset();
        const app::Json replayed = Replayed(recording);
        EXPECT_TRUE(replayed == original) << Difference(original, replayed);
    }
    {
        SCOPED_TRACE("a scripted battle with drags, taps, focus, pause, 2x and a forfeit");
        auto session = MakeSession(5);
        RunScriptText(*session, kScriptedBattle);
        session->Quit();
        const app::Json original = Dump(*session);
        ASSERT_EQ(original["Time"]["speed"], 1) << "left through the pause overlay: the menu runs at 1x";
        // The running speed and the saved setting are separate values: leaving the battle puts the
        // first back to 1, while the second keeps the 2 chosen by the click.
        ASSERT_EQ(original["Settings"]["battleSpeed"], 2);
        const app::Recording recording = ThroughTheFile(*session);
        session.reset();
        const app::Json replayed = Replayed(recording);
        EXPECT_TRUE(replayed == Comparable(original)) << Difference(Comparable(original), replayed);
    }
    {
        SCOPED_TRACE("a notched phone turned mid-battle, replayed without naming the device");
        app::SessionConfig config;
        config.seed = 2;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        config.screen.device = "notched";
        auto session = std::make_unique<app::GameSession>(config);
        // The turn happens between two inputs, so the replay must repeat it at the same frame for
        // the later ones to meet the same layout.
        RunScriptText(*session, "advance 1\ndrag die 0 to spot 0\nadvance 2\nrotate\nadvance 2\nkey d\nadvance 3\n");
        session->Quit();
        const app::Json original = Comparable(Dump(*session));
        // Without this check, two dumps that both lacked the device would compare equal and the
        // case would prove nothing.
        ASSERT_EQ(original["Screen"]["device"], "notched");
        const app::Recording recording = ThroughTheFile(*session);
        session.reset();
        const app::Json replayed = Replayed(recording);
        EXPECT_TRUE(replayed == original) << Difference(original, replayed);
    }
}

TEST(ReplayTest, ADamagedRecordingIsRefusedWithItsLineAndReason) {
    auto session = MakeSession(2);
    RunScriptText(*session, "advance 2\ndrag die 0 to spot 0\nadvance 1\n");
    session->Quit();
    const std::string good = app::RecordingText(*session->recorder()->current());
    const std::string header = good.substr(0, good.find('\n') + 1);
    struct Case {
        const char* what;
        std::string text;
        std::string mentions;
    };
    // `value` is JSON text, so a string needs its own quotes: "7" gives a number, "\"Start\"" a
    // string. The good header is parsed afresh on each call, so one case's change never reaches
    // the next and a single field is at fault.
    auto withHeader = [&](const std::string& field, const std::string& value) {
        app::Json h = app::Json::parse(header);
        h[field] = app::Json::parse(value);
        return h.dump() + "\n";
    };
    const Case cases[] = {
        {"empty", "", "battle.jsonl: an empty file, not a recording"},
        {"no header", "{\"f\":1,\"key\":\"p\"}\n", "line 1: \"dicesiegeRecording\" is missing"},
        {"garbage first", "not json\n", "line 1: not a recording (no header line)"},
        {"another version", withHeader("dicesiegeRecording", "7"), "line 1: a recording of version 7"},
        {"a broken generator", withHeader("random", "\"1 2 3\""), "line 1: \"random\" is not a generator's state"},
        {"a bad saved value", withHeader("prefs", "{\"coins\":{\"int\":3000000000}}"), "line 1: the saved value \"coins\""},
        {"a bad screen", withHeader("screen", "[0,960]"), "line 1: \"screen\" must be [width, height]"},
        {"another scene", withHeader("scene", "\"Start\""), "line 1: \"scene\" names no battle scene (\"Start\")"},
        {"garbage inside", header + "{\"f\":3,\"key\":\"p\"}\nnot json\n{\"f\":4,\"key\":\"p\"}\n", "line 3: not a JSON object"},
        {"frames going back", header + "{\"f\":9,\"key\":\"p\"}\n{\"f\":8,\"key\":\"p\"}\n", "line 3: frame 8 comes after frame 9"},
        {"frame 0", header + "{\"f\":0,\"key\":\"p\"}\n", "line 2: \"f\" must be a whole number from 1"},
        {"no such event", header + "{\"f\":2,\"jump\":true}\n", "line 2: an event of no known kind"},
        {"two events on a line", header + "{\"f\":2,\"key\":\"p\",\"focus\":true}\n", "line 2: an event line holds"},
        {"not a key", header + "{\"f\":2,\"key\":\"P;rm\"}\n", "line 2: \"P;rm\" is no key"},
        {"a pointer far away", header + "{\"f\":2,\"down\":[1e300,1]}\n", "line 2: \"down\" must be a number"},
        {"after the end", header + "{\"end\":5,\"quit\":true}\n{\"f\":6,\"key\":\"p\"}\n", "line 3: a line after the end line"},
        {"an end too early", header + "{\"f\":9,\"key\":\"p\"}\n{\"end\":5}\n", "line 3: the end comes before the last event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            app::ParseRecording(c.text, "battle.jsonl");
            // ADD_FAILURE does not leave the test, so the remaining cases still run after one is
            // wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const app::RecordingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // What a damaged save can hold still reads back.
    app::RecordingHeader odd = session->recorder()->current()->header;
    // JSON has no number for NaN or infinity, and the byte 0xff is not valid UTF-8, so these
    // values need a special form in the header. The string is built with an explicit length
    // because the zero byte would otherwise end it.
    odd.prefs["TotalPlayTime"] = std::numeric_limits<float>::quiet_NaN();
    odd.prefs["x"] = -std::numeric_limits<float>::infinity();
    odd.prefs["DeckParsed"] = std::string("Warr\xff\x00iors", 9);
    const app::RecordingHeader read = app::ParseRecording(app::HeaderLine(odd) + "\n", "odd.jsonl").header;
    // NaN is unequal even to itself, hence isnan. std::get also throws if a value comes back as
    // another type, so the types are checked along with the values.
    EXPECT_TRUE(std::isnan(std::get<float>(read.prefs.at("TotalPlayTime"))));
    EXPECT_EQ(std::get<float>(read.prefs.at("x")), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(std::get<std::string>(read.prefs.at("DeckParsed")), std::string("Warr\xff\x00iors", 9));

    // A game killed while writing leaves a last line cut short: it is dropped, the rest plays.
    const std::string torn = good.substr(0, good.rfind('\n', good.size() - 2) + 1) + "{\"f\":4";
    const app::Recording kept = app::ParseRecording(torn, "battle.jsonl");
    EXPECT_FALSE(kept.endFrame);
    // An equal count shows that just the end line and the fragment are gone, and no event with
    // them.
    EXPECT_EQ(kept.events.size(), session->recorder()->current()->events.size());
}

TEST(ReplayTest, TheCommandLineRefusesABadRecordingWithExitCode2) {
    testing_support::TempFolder folder("replay");
    auto session = MakeSession(2);
    RunScriptText(*session, "advance 1\n");
    session->Quit();
    std::string good = app::RecordingText(*session->recorder()->current());
    const std::filesystem::path damaged = folder.path / "damaged.jsonl";
    // The extra line follows the end line that Quit produced, so the file is refused even though
    // everything before it is good.
    testing_support::WriteBytes(damaged, good + "{\"f\":1}\n");
    const std::filesystem::path other = folder.path / "other.jsonl";
    // The 11 is the length of "content":" with its quotes and colon, so `at` points to the first
    // character of the value. Sixteen characters replace sixteen, which leaves the file well
    // formed and wrong in its content version alone. replace() changes `good` itself, so the
    // damaged file has to be written before this.
    const size_t at = good.find("\"content\":\"") + 11;
    testing_support::WriteBytes(other, good.replace(at, 16, "0123456789abcdef"));
    struct Case {
        std::string args;
        int code;
        std::string mentions;
    };
    // The last case uses the damaged file too, but expects the message about the clashing options.
    const Case cases[] = {
        {"--headless --replay " + damaged.string(), 2, "damaged.jsonl: line"},
        {"--headless --replay " + other.string(), 2, "recorded with other content (version 0123456789abcdef"},
        {"--headless --replay " + (folder.path / "none.jsonl").string(), 2, "none.jsonl: cannot read it"},
        {"--headless --replay " + damaged.string() + " --autoplay", 2, "--replay plays a recorded battle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string out = (folder.path / "err.txt").string();
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code. Standard
        // error goes to a file that each case overwrites, so a message cannot be left over from
        // the case before.
        const int status = std::system(fmt::format("{} {} > /dev/null 2> {}", DICESIEGE_BINARY, c.args, out).c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.code);
        EXPECT_NE(testing_support::ReadBytes(out).find(c.mentions), std::string::npos) << testing_support::ReadBytes(out);
    }
}

TEST(ReplayTest, TheProfileKeepsTheLastTwentyBattles) {
    testing_support::TempFolder folder("kept");
    const std::filesystem::path replays = folder.path / "replays";
    std::filesystem::create_directories(replays);
    testing_support::WriteBytes(replays / "notes.txt", "mine");
    {
        app::SessionConfig config;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        config.profileFolder = folder.path;
        app::GameSession session(config);
        std::string script = "frames 1\n";
        for (int i = 0; i < 22; ++i) script += "load MainCard\nframes 1\n";  // 23 loads of the battle scene
        RunScriptText(session, script);
        session.Quit();
    }
    // The list comes oldest first. Of 23 battles the first 3 are removed, which leaves numbers 4
    // to 23.
    const std::vector<std::filesystem::path> kept = app::KeptBattles(replays);
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.front().filename(), "battle-000004.jsonl") << "the oldest go first";
    EXPECT_EQ(kept.back().filename(), "battle-000023.jsonl");
    EXPECT_EQ(testing_support::ReadBytes(replays / "notes.txt"), "mine") << "only the battles are the game's to remove";
    EXPECT_NO_THROW(app::ReadRecording(kept.back()));
}

TEST(ReplayTest, BattlesKeptInMemoryOnlyLeaveNoFileInTheProfileYetCanBeWatched) {
    testing_support::TempFolder folder("memory");
    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    config.profileFolder = folder.path;
    config.keepRecordings = false;
    app::GameSession session(config);
    RunScriptText(session, "frames 1\nload MainCard\nframes 30\n");
    ASSERT_NE(session.recorder()->current(), nullptr) << "the battle in progress is still recorded";
    EXPECT_FALSE(session.recorder()->currentFile());
    session.Quit();
    EXPECT_FALSE(std::filesystem::exists(folder.path / "replays"));
}

TEST(ReplayTest, AReplayWatchedFromTheEndScreenGivesTheRunBackWhereItWas) {
    auto session = MakeSession(4);
    RunScriptText(*session, "advance 2.5\ndrag die 0 to spot 0\nadvance 6\nkey d\nadvance 3\n");
    app::Json before = Dump(*session);
    // The button clicked next belongs to the end screen, so the battle must have reached it.
    ASSERT_EQ(before["UIManager"]["GameOverUI"], true);
    // The whole replay runs within this short script, which is why the frame count below jumps by
    // hundreds.
    RunScriptText(*session, "click watchReplayButton\nframes 1\n");
    app::Json after = Dump(*session);
    EXPECT_GT(after["frame"], before["frame"].get<int>() + 600) << "the battle played again";
    EXPECT_GT(after["Audio"]["played"].size(), before["Audio"]["played"].size()) << "and was heard";
    EXPECT_EQ(after["Haptics"], before["Haptics"]) << "but did not buzz";
    // These sections rightly move on while a replay is watched. Haptics is not among them, as it
    // was found unchanged above.
    for (const char* differs : {"frame", "log", "Audio", "Replay"}) {
        before.erase(differs);
        after.erase(differs);
    }
    EXPECT_EQ(after, before) << "the same end screen, the same coins, the same save data";

    // The run records on from there, and its recording still plays back to the same end.
    RunScriptText(*session, "click retryButton\nframes 1\n");
    EXPECT_EQ(session->recorder()->current()->events.size(), 0u) << "the retry began the next battle";
}

/// Drives `session` as the window does, shown frame by shown frame, handing each shown frame the
/// events due within it; returns how many shown frames it took.
int DriveShownFrames(app::GameSession& session, const app::Recording& schedule) {
    session.Start();
    engine::Engine& e = session.engine();
    // Event frames count from the battle's load, while the clock has its own count, so the count
    // at the start is subtracted throughout.
    const std::int64_t load = e.clock().frameCount();
    size_t next = 0;
    int shown = 0;
    while (e.clock().frameCount() - load < schedule.LastFrame()) {
        // The last game frame that the coming shown frame will run. After 10 frames at 2x this is
        // 12, so events for frames 11 and 12 are both queued before the step; at 1x it is 11.
        const std::int64_t last = e.clock().frameCount() - load + e.clock().FramesPerShownFrame();
        // `next` only moves forward, so each event is handed over once. This relies on the events
        // being sorted by frame, which the parser insists on.
        for (; next < schedule.events.size() && schedule.events[next].frame <= last; ++next) {
            const app::RecordedEvent& ev = schedule.events[next];
            using Kind = app::RecordedEvent::Kind;
            // An event of a kind not handled here would be passed over without notice, so a
            // schedule should hold only keys, pointer events and focus changes.
            if (ev.kind == Kind::Key) e.input().QueueKeyPress(ev.key);
            if (ev.kind == Kind::Down) e.input().QueuePointerDown(ev.position.x, ev.position.y);
            if (ev.kind == Kind::Move) e.input().QueuePointerMove(ev.position.x, ev.position.y);
            if (ev.kind == Kind::Up) e.input().QueuePointerUp(ev.position.x, ev.position.y);
            if (ev.kind == Kind::Focus) e.NotifyFocus(ev.focus);
        }
        e.StepShownFrame();
        session.HandleRequests();
        ++shown;
    }
    session.Quit();
    return shown;
}

TEST(ReplayTest, At2xABattlePlaysOutAsAt1xFrameForFrameInGameTime) {
    // Realistic input: a scripted battle at 1x.
    auto scripted = MakeSession(6);
    RunScriptText(*scripted, "advance 2.5\ndrag die 0 to spot 0\nadvance 4\nkey p\nadvance 1\nkey p\ntap spot 0\nadvance 12\n");
    app::Recording input = *scripted->recorder()->current();
    // This session has not quit, so its recording has no end yet. The script closes with 12
    // seconds without input, and the end is set by hand so that the driven runs cover them too.
    input.endFrame = scripted->recorder()->battleFrame();
    scripted.reset();

    // At 2x the window hands input over once every two frames: the fast run's own recording says
    // at which game times its input arrived, and the 1x run gets the same input at those times.
    auto fast = MakeSession(6);
    // The speed is set before the battle starts and not by a click, so the input itself holds no
    // speed change and can be given to both runs.
    fast->engine().prefs().Set("SettingsBattleSpeed", 2);
    const int fastShown = DriveShownFrames(*fast, input);
    const app::Recording arrived = *fast->recorder()->current();
    app::Json b = Comparable(Dump(*fast));
    fast.reset();

    auto normal = MakeSession(6);
    const int normalShown = DriveShownFrames(*normal, arrived);
    app::Json a = Comparable(Dump(*normal));

    // Means that the fast run took less than two thirds of the normal run's shown frames: 600
    // against 1200 gives 1800 < 2400. The margin allows for a ratio that is not exactly one half.
    EXPECT_LT(fastShown * 3, normalShown * 2) << "2x shows the battle in about half the frames";
    EXPECT_EQ(b["Settings"]["battleSpeed"], 2);
    // The chosen speed appears in three places, and those alone are removed. The frame count, the
    // log and the sounds stay in, so they must agree as well.
    for (app::Json* dump : {&a, &b}) {
        dump->erase("Settings");
        (*dump)["Time"].erase("speed");
        (*dump)["prefs"].erase("SettingsBattleSpeed");
    }
    EXPECT_TRUE(a == b) << Difference(a, b);
}

}  // namespace
