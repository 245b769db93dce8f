#include "app/HeadlessRunner.h"

#include <fstream>
#include <ostream>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "app/Campaign.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/script/Script.h"
#include "content/Json.h"
#include "engine/render/Screenshot.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"

namespace app {

namespace {

constexpr int kUnscriptedFrames = 10 * 60;

void PrintSummary(GameSession& session, std::ostream& out) {
    engine::Engine& e = session.engine();
    out << fmt::format("scene {}, frame {}, {:.2f} s of game time\n", e.scenes().activeSceneName(),
                       e.clock().frameCount(), e.clock().time());
    if (auto* gm = game::GameManager::TryInstance())
        out << fmt::format("level {} (catalogue index {}), {} coins\n", gm->_currentLevel + 1, gm->levelToPlay,
                           game::CurrencyMethods::GetValue(game::CurrencyType::Coins));
    if (auto* root = dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance()))
        out << fmt::format("battle {}, {} coins collected\n", root->gameHasStarted ? "running" : "ended",
                           root->coinsCollectedInGame);
}

bool WriteDumpFile(GameSession& session, const std::filesystem::path& file, std::ostream& err) {
    std::ofstream dump(file, std::ios::binary | std::ios::trunc);
    if (dump) dump << DumpText(session.engine());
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

    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(config);
    } catch (const content::ContentError& e) {
        err << "dicesiege: bad content: " << e.what() << "\n";
        return 2;
    }
    if (presenter.attach) presenter.attach(*session);
    int code = 0;
    if (script) {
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
        session->Start();
        session->RunFrames(kUnscriptedFrames);
    }
    session->Start();  // a script that stopped at its save-data lines still leaves a game to dump
    session->Quit();
    if (!script) PrintSummary(*session, out);
    if (options.dump && !WriteDumpFile(*session, *options.dump, err) && code == 0) code = 2;
    if (screenshot) {
        try {
            screenshot->Write(session->engine().world(), *options.screenshot);
        } catch (const engine::RenderError& e) {
            err << "dicesiege: " << e.what() << "\n";
            if (code == 0) code = 2;
        }
    }
    return code;
}

}  // namespace app
