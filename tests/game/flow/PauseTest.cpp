// The battle's pause and speed, the settings and the sounds, in the real game through the player's
// roads: a pause freezes every behaviour of game time while unscaled time goes on, focus loss
// pauses, the keys and the overlay's controls resume, the settings survive a restart and switch
// the services, and each moment of the game plays its sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/PauseController.h"
#include "support/Session.h"
#include "support/TempFiles.h"

namespace {

using testing_support::Dump;
using testing_support::MakeSession;
using testing_support::RunScriptText;

/// Where every object of the world is: nothing stands still if any of it moved.
std::map<std::string, std::vector<float>> Places(engine::Engine& e) {
    std::map<std::string, std::vector<float>> places;
    // Names can repeat, so the position in the world's list makes the key unique. An object
    // inserted in the middle shifts the keys after it and shows up as a difference too.
    int i = 0;
    for (const engine::GameObject* object : e.world().objects()) {
        const engine::Vector3 p = object->transform().position();
        places[std::to_string(i++) + " " + object->name] = {p.x, p.y, p.z};
    }
    return places;
}

TEST(PauseTest, APauseFreezesEveryBehaviourOfGameTimeWhileUnscaledTimeGoesOn) {
    auto session = MakeSession(8);
    // Mid-battle: warriors fight, enemies march, a die recharges, coins fly, waves wait.
    RunScriptText(*session, "advance 2.5\ndrag die 0 to spot 0\nadvance 9\nclick pauseButton\nframes 1\n");
    // Taken one frame after the click, when the pause is already in force, so both dumps lie
    // inside it.
    const app::Json before = Dump(*session);
    ASSERT_EQ(before["PauseController"]["paused"], true);
    ASSERT_EQ(before["Time"]["timeScale"], 0.0);
    const auto placesBefore = Places(session->engine());
    // The control sample: the one thing here expected to change during the pause.
    const engine::Vector3 pulseBefore = game::PauseController::TryInstance()->overlayTitle->transform().localScale();

    RunScriptText(*session, "advance 3\n");
    const app::Json after = Dump(*session);
    // Sections of the dump that must be identical before and after the pause. The second column is
    // used in the failure message, to say which behaviour went on.
    const struct {
        const char* section;
        const char* behaviour;
    } frozen[] = {
        {"time", "game time"},
        {"UnitsManager", "units walking and fighting, their health"},
        {"EmenyWaveSettings", "the waves"},
        {"RessourceManager", "the dice recharging"},
        {"CurrencyDisplay", "coins landing in the counter"},
        {"prefs", "the save data (coins, play time, rolls)"},
        {"TimelineManager", "the battle progress and the wave banner"},
        {"WorlCardSpotController", "cards sliding in"},
        {"GameManager", "the play time"},
        {"Audio", "the sounds of the battle"},
    };
    for (const auto& f : frozen) EXPECT_EQ(after[f.section], before[f.section]) << f.behaviour << " went on";
    const auto placesAfter = Places(session->engine());
    // An object without an entry in the first snapshot is compared with an empty vector, so
    // anything spawned during the pause fails as well as anything that moved.
    for (const auto& [object, place] : placesAfter)
        EXPECT_EQ(place, placesBefore.count(object) ? placesBefore.at(object) : std::vector<float>{})
            << object << " moved: a projectile, a flying coin, a tween";
    // Three seconds at 60 frames a second make 180 frames. Without this check a session that had
    // stopped altogether would also pass as frozen.
    EXPECT_EQ(after["frame"].get<int>() - before["frame"].get<int>(), 180) << "the frames go on";
    EXPECT_NE(game::PauseController::TryInstance()->overlayTitle->transform().localScale().x, pulseBefore.x)
        << "the overlay's pulse runs on unscaled time";

    RunScriptText(*session, "click resumeButton\nadvance 0.5\n");
    const app::Json resumed = Dump(*session);
    EXPECT_EQ(resumed["PauseController"]["paused"], false);
    // Shows that the units stood still because of the pause and not because they had nothing to
    // do.
    EXPECT_NE(resumed["UnitsManager"], after["UnitsManager"]) << "the battle moves again";
}

// Pauses at 0.3 seconds, before the hand is due, then lets two unscaled seconds pass. The hand
// must appear although game time has not moved.
TEST(PauseTest, TheOpeningBattlesTutorialHandComesOnUnscaledTimeEvenWhilePaused) {
    auto session = MakeSession(8);
    RunScriptText(*session, "advance 0.3\nkey p\nframes 1\n");
    // If the hand were already showing here, its later presence would prove nothing about the
    // pause.
    ASSERT_EQ(Dump(*session)["TutorialController"]["tutoBaseKill"]["active"], false);
    const double time = Dump(*session)["time"];
    RunScriptText(*session, "advance 2\n");
    const app::Json paused = Dump(*session);
    EXPECT_EQ(paused["TutorialController"]["tutoBaseKill"]["active"], true);
    EXPECT_EQ(paused["time"], time);
}

// Walks one battle through the ways to pause and resume. The steps build on each other, so their
// order matters: each expected value holds for the state the previous line left behind.
TEST(PauseTest, FocusLossPausesAndOnlyThePlayerResumes) {
    auto session = MakeSession(3);
    RunScriptText(*session, "advance 2\n");
    // Losing focus sets the pause and does not toggle it: after "key p" has paused, "focus lost"
    // leaves it paused. Gaining focus does not resume, while the p and escape keys switch both
    // ways.
    const struct {
        const char* line;
        bool paused;
    } steps[] = {
        {"focus lost", true},       {"focus gained", true},  {"key p", false},         {"key escape", true},
        {"click resumeButton", false}, {"key p", true},       {"focus lost", true},     {"key escape", false},
        {"click pauseButton", true}, {"click restartButton", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        RunScriptText(*session, std::string(step.line) + "\nframes 2\n");
        const app::Json dump = Dump(*session);
        EXPECT_EQ(dump["PauseController"]["paused"], step.paused);
        // The flag and the clock are checked together, so a pause that is shown but does not stop
        // time would fail.
        EXPECT_EQ(dump["Time"]["timeScale"], step.paused ? 0.0 : 1.0);
    }
    EXPECT_EQ(session->recorder()->current()->events.size(), 0u) << "the restart loaded the level anew";

    // Nothing to pause in the menu: the focus leaves it as it was.
    auto menu = MakeSession(3);
    // These two prefs bring the session to the menu instead of the opening battle.
    RunScriptText(*menu, "pref set FirstTimePlaying int 1\npref set NbTimesInMenu int 2\nadvance 1\nfocus lost\nkey p\nframes 2\n");
    EXPECT_EQ(Dump(*menu)["PauseController"]["paused"], false);
    EXPECT_EQ(Dump(*menu)["Time"]["timeScale"], 1.0);
}

// Changes the settings in one session, quits, and opens a second one on the same profile folder.
// The second must start with the saved values and obey them from its first clicks.
TEST(PauseTest, TheSettingsSurviveARestartAndSwitchTheServices) {
    testing_support::TempFolder folder("settings");
    app::SessionConfig config;
    config.contentFolder = DICESIEGE_CONTENT_DIR;
    // Both sessions share this config, and the folder is the link that carries the settings from
    // one to the other.
    config.profileFolder = folder.path;
    // Skips the opening battle and opens the menu tab that holds the settings controls.
    const std::string menu = "pref set FirstTimePlaying int 1\npref set NbTimesInMenu int 2\nadvance 1\nclick menuTab2\nframes 2\n";
    {
        app::GameSession session(config);
        RunScriptText(session, menu + "click settingsSound\nclick settingsHaptics\nframes 1\nclick settingsSpeed\nframes 1\n");
        const app::Json dump = Dump(session);
        EXPECT_EQ(dump["prefs"]["SettingsSound"], 0);
        EXPECT_EQ(dump["prefs"]["SettingsHaptics"], 0);
        EXPECT_EQ(dump["prefs"]["SettingsBattleSpeed"], 2);
        EXPECT_EQ(dump["Audio"]["played"].back(), "button") << "the sound's own switch was the last thing heard";
        // Counted after sound went off, so the click on another tab must leave the number
        // unchanged.
        const size_t heard = dump["Audio"]["played"].size();
        RunScriptText(session, "click menuTab0\nframes 1\n");
        EXPECT_EQ(Dump(session)["Audio"]["played"].size(), heard) << "sound off: nothing is played";
        RunScriptText(session, "click playButton\nadvance 1\n");
        EXPECT_EQ(game::PauseController::TryInstance()->speedLabel->text, "2x")
            << "the battle's speed control shows the speed chosen in the menu of the same load";
        // Quit and the end of the scope close the first session before the second opens the same
        // profile.
        session.Quit();
    }
    app::GameSession again(config);
    RunScriptText(again, "advance 1\nclick menuTab2\nframes 2\n");
    app::Json dump = Dump(again);
    // Compares the whole section, so a setting added to it also has to be added here.
    EXPECT_EQ(dump["Settings"], (app::Json{{"sound", false}, {"haptics", false}, {"battleSpeed", 2}}));
    EXPECT_EQ(dump["Audio"]["played"].size(), 0u);
    RunScriptText(again, "click settingsHaptics\nclick playButton\nadvance 1\n");
    dump = Dump(again);
    // The list holds one entry although two controls were clicked, so the click that turned
    // haptics on was itself silent.
    EXPECT_EQ(dump["Haptics"]["played"].size(), 1u) << "haptics on again: the play control's buzz";
    EXPECT_EQ(dump["Time"]["speed"], 2) << "the battle starts at the saved speed";
    // From 2x the control goes back to 1x, and the new speed is saved at once, without a quit.
    RunScriptText(again, "click speedButton\nframes 1\n");
    EXPECT_EQ(Dump(again)["Time"]["speed"], 1);
    EXPECT_EQ(Dump(again)["prefs"]["SettingsBattleSpeed"], 1) << "the control remembers its choice";
}

// Values outside a setting's range are replaced in the prefs by 1, which is normal speed and sound
// on, and the log names the key and the bad value.
TEST(PauseTest, ADamagedSettingIsLoggedAndReset) {
    auto session = MakeSession();
    RunScriptText(*session, "pref set SettingsBattleSpeed int 7\npref set SettingsSound int -1\nadvance 1\n");
    const app::Json dump = Dump(*session);
    EXPECT_EQ(dump["prefs"]["SettingsBattleSpeed"], 1);
    EXPECT_EQ(dump["prefs"]["SettingsSound"], 1);
    // The log is searched as JSON text, where quotes inside a string are escaped, so the expected
    // text needs a backslash before each quote.
    EXPECT_NE(dump["log"].dump().find("The saved setting \\\"SettingsBattleSpeed\\\" holds 7"), std::string::npos)
        << dump["log"].dump();
}

TEST(PauseTest, EachMomentPlaysItsSound) {
    auto session = MakeSession(2);
    // Takes a new dump on each call and returns the full list of sounds since the session began.
    const auto heard = [&] { return Dump(*session)["Audio"]["played"].get<std::vector<std::string>>(); };
    // The moments run in one session and depend on their order: the die must have been rolled
    // before it can be dragged. Resuming with the p key adds nothing, while the click on the pause
    // button adds "button".
    const struct {
        const char* lines;
        std::vector<std::string> sounds;  // what the lines add, in order
    } moments[] = {
        {"frames 3\n", {"waveBanner"}},
        {"advance 1\n", {"dieRolled"}},
        {"drag die 0 to spot 0\n", {"diePicked", "cardPlayed", "unitsSpawned", "dieDropped"}},
        {"click pauseButton\nframes 1\n", {"button"}},
        {"key p\nframes 1\n", {}},
        {"key d\nframes 130\n", {"defeat"}},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.lines);
        const size_t from = heard().size();
        RunScriptText(*session, m.lines);
        const std::vector<std::string> all = heard();
        // Compares just the part added by this moment, and compares it exactly, so an extra,
        // missing or reordered sound fails.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(from), all.end()), m.sounds);
    }

    session.reset();  // one game at a time

    // A whole battle with every kind of card: the fights, the arrows, the cannon and the coins.
    auto bot = MakeSession(5);
    RunScriptText(*bot, "pref set FirstTimePlaying int 1\npref set NbTimesInMenu int 2\n"
                        "pref set DeckParsed string Archers:Cannon:Salvo:Warriors\n"
                        "pref set amountDiceList_1 int 6\npref set amountDiceList_2 int 6\n");
    app::Autoplay player(*bot);
    // Collects what the player writes, to be printed if an expected sound is missing.
    std::ostringstream out;
    player.Play(out, 3 * 60 * 60);
    const auto played = Dump(*bot)["Audio"]["played"].get<std::vector<std::string>>();
    // Looks for presence alone, because the number and order of these sounds depend on how the
    // battle goes.
    for (const char* sound : {"hit_sword", "arrow", "cannonShot", "blast", "coinLanded", "button"})
        EXPECT_NE(std::find(played.begin(), played.end(), sound), played.end()) << sound << "\n" << out.str();
    const auto count = [&](const char* sound) { return std::count(played.begin(), played.end(), sound); };
    // Summing both counts accepts a win or a loss, but not two endings or none.
    EXPECT_EQ(count("victory") + count("defeat"), 1) << "the battle's end, once";
}

}  // namespace
