/*
 * Plays one run from command line to exit code. Options become a session configuration, and the
 * recording, the script and the screenshot renderer are made ready before the session exists, so
 * bad input returns 2 with no game started. One driver then plays the session: a replay, a script,
 * a bot, the window or a fixed stretch of frames. All of them meet again at the same ending: quit,
 * report of unsaved keys, summary, dump, screenshot. A failure while playing sets the exit code
 * but still goes through that ending.
 */
#include "app/HeadlessRunner.h"

#include <fstream>
#include <ostream>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "app/Campaign.h"
#include "app/GameSession.h"
#include "app/ScreenChoice.h"
#include "app/StateDump.h"
#include "app/replay/Recording.h"
#include "app/script/Script.h"
#include "content/Json.h"
#include "engine/core/Printable.h"
#include "engine/render/Screenshot.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"

namespace app {

namespace {

// 600 frames, 10 s at the fixed 1/60 s step.
constexpr int kUnscriptedFrames = 10 * 60;

// Game and battle lines are left out when the scene on show has no such manager, so this also
// works outside a battle.
void PrintSummary(GameSession& session, std::ostream& out) {
    engine::Engine& e = session.engine();
    out << fmt::format("scene {}, frame {}, {:.2f} s of game time\n", e.scenes().activeSceneName(),
                       e.clock().frameCount(), e.clock().time());
    if (auto* gm = game::GameManager::TryInstance()) {
        // Widened: a damaged save's largest counter still shows the level after it.
        const long long level = static_cast<long long>(gm->_currentLevel) + 1;
        out << fmt::format("level {} (catalogue index {}), {} coins\n", level, gm->levelToPlay,
                           game::CurrencyMethods::GetValue(game::CurrencyType::Coins));
    }
    // The cast gives null both for no scene context and for another scene's, and either skips the
    // line.
    if (auto* root = dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance()))
        out << fmt::format("battle {}, {} coins collected\n", root->gameHasStarted ? "running" : "ended",
                           root->coinsCollectedInGame);
}

// Expects at least one key. One key reads: latest value of "a" is lost; two read: latest values of
// "a", "b" are lost.
void ReportUnsaved(const std::vector<std::string>& keys, std::ostream& err) {
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "\"" : ", \"") + key + "\"";
    err << engine::Printable(fmt::format("dicesiege: the save data could not be written (see the error above); the "
                                         "latest value{} of {} {} lost",
                                         keys.size() == 1 ? "" : "s", list, keys.size() == 1 ? "is" : "are"))
        << "\n";
}

bool WriteDumpFile(GameSession& session, const std::filesystem::path& file, std::ostream& err) {
    std::ofstream dump(file, std::ios::binary | std::ios::trunc);
    if (dump) dump << DumpText(session.engine());
    // A failed open arrives here too, with the dump text not even built, so one message is enough.
    if (!dump) {
        err << fmt::format("dicesiege: cannot write the dump to {}\n", file.string());
        return false;
    }
    return true;
}

}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& executable, std::ostream& out,
                std::ostream& err, const RunPresenter& presenter) {
    SessionConfig config;
    config.seed = options.seed;
    config.profileFolder = options.profile ? *options.profile : DefaultProfileFolder();
    config.contentFolder = options.content ? *options.content : DefaultContentFolder(executable);
    config.echoInfo = options.verbose;
    config.desktopReminders = static_cast<bool>(presenter.attach);  // a window's run
    config.screen = options.screen;
    config.recordFile = options.record;
    config.makeAudio = presenter.makeAudio;

    // A recording is read and checked before anything runs: a damaged one costs nothing.
    std::optional<Recording> recording;
    if (options.replay) {
        try {
            recording = ReadRecording(*options.replay);
            const std::string content = ContentVersion(config.contentFolder);
            // A recording holds input events by frame, which lead to the same battle only on the
            // content they were recorded with.
            if (recording->header.content != content)
                throw RecordingError(options.replay->string(), 1,
                                     fmt::format("recorded with other content (version {}; this game's is {})",
                                                 recording->header.content, content));
        } catch (const RecordingError& e) {
            err << "dicesiege: " << e.what() << "\n";
            return 2;
        }
        // A replay plays on the recorded save data, in memory: the player's own is never touched.
        config.seed = recording->header.seed;
        // With starting values set, the session passes no profile folder to the save data and
        // makes neither event log nor recorder, so --record has no effect on a replay.
        config.startingPrefs = recording->header.prefs;
        config.record = false;
    }

    // The script is read and checked before the game starts, so a bad line costs nothing.
    std::optional<Script> script;
    try {
        if (options.script) script = Script::Load(options.script->string(), ScriptCommands::Standard());
    } catch (const ScriptError& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    }

    // The screenshot's renderer starts before the game too, so a missing font costs nothing played.
    std::unique_ptr<engine::Screenshot> screenshot;
    try {
        if (options.screenshot) screenshot = std::make_unique<engine::Screenshot>();
    } catch (const engine::RenderError& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    }

    // Built inside the try but used long after it, hence the pointer.
    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(config);
    } catch (const content::ContentError& e) {
        err << "dicesiege: bad content: " << e.what() << "\n";
        return 2;
    } catch (const ProfileInUse& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    } catch (const ScreenChoiceError& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    }
    // Must precede the resume below, which already steps the engine through the recorded frames.
    if (presenter.attach) presenter.attach(*session);
    // A battle the last run was killed in goes on, paused (the bots play battles of their own).
    if (!recording && !options.noResume && !options.autoplay && !options.campaign) session->ResumeUnfinishedBattle();
    // The first failure keeps its code, as later ones replace only 0: a failed expectation (1)
    // followed by unsaved keys still exits with 1.
    int code = 0;
    // The order is a priority: the first driver that applies plays the run, the others are passed
    // over.
    if (recording) {
        session->StartReplay(std::move(*recording));
        if (presenter.playReplay) {
            presenter.playReplay(*session);
        } else {
            while (!session->replay()->done()) session->RunFrames(1);
        }
    } else if (script) {
        // Errors here do not return: the session must still quit and flush its save data, and the
        // dump shows where the script stopped.
        try {
            RunScript(*session, *script, ScriptCommands::Standard());
        } catch (const ExpectationFailed& e) {
            err << "dicesiege: " << e.what() << "\n";
            code = 1;
        } catch (const ScriptError& e) {
            err << "dicesiege: " << e.what() << "\n";
            code = 2;
        }
    } else if (options.autoplay) {
        code = RunAutoplay(*session, out, err);
    } else if (options.campaign) {
        code = RunCampaign(*session, *options.campaign, out, err);
    } else if (presenter.playUnscripted) {
        presenter.playUnscripted(*session);
    } else {
        // Does nothing after a resumed battle, which has already started the session; the frames
        // then carry that battle on.
        session->Start();
        session->RunFrames(kUnscriptedFrames);
    }
    session->Start();  // a script that stopped at its save-data lines still leaves a game to dump
    // Comes before the check below because the flush inside it fills the unsaved keys. If the
    // driver has already quit the session, this call changes nothing.
    session->Quit();
    if (!session->unsavedKeys().empty()) {
        ReportUnsaved(session->unsavedKeys(), err);
        if (code == 0) code = kUnsavedExitCode;
    }
    if (!script) PrintSummary(*session, out);
    // The dump is attempted whatever the code is; the test of the code comes last, so it decides
    // just whether 2 is stored.
    if (options.dump && !WriteDumpFile(*session, *options.dump, err) && code == 0) code = 2;
    if (screenshot) {
        try {
            // Draws the world as it stands after the quit notifications, also when the run failed.
            screenshot->Write(session->engine().world(), *options.screenshot);
        } catch (const engine::RenderError& e) {
            err << "dicesiege: " << e.what() << "\n";
            if (code == 0) code = 2;
        }
    }
    return code;
}

}  // namespace app
