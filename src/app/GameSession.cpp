#include "app/GameSession.h"

#include <cstdlib>

#include "app/SaveData.h"
#include "engine/services/DesktopNotifier.h"
#include "engine/services/FileAnalyticsSink.h"
#include "engine/services/TestAdNetwork.h"
#include "app/ScreenChoice.h"
#include "scenes/SceneCatalog.h"
#include "game/flow/SceneNames.h"

namespace app {

namespace {

/// The desktop's reminder commands; each can be pointed elsewhere by its environment variable.
engine::DesktopNotifierSettings ReminderCommands() {
    engine::DesktopNotifierSettings settings;
    for (auto [variable, command] : {std::pair{"DICESIEGE_SYSTEMD_RUN", &settings.systemdRun},
                                     std::pair{"DICESIEGE_SYSTEMCTL", &settings.systemctl},
                                     std::pair{"DICESIEGE_NOTIFY_SEND", &settings.notifySend}})
        if (const char* value = std::getenv(variable); value && *value) *command = value;
    return settings;
}

}  // namespace

std::filesystem::path AnalyticsLogFile(const std::filesystem::path& profileFolder) {
    return profileFolder / "analytics.jsonl";
}

GameSession::GameSession(const SessionConfig& config)
    : GameSession(scenes::MakeSceneAssets(
                      std::make_shared<const content::GameContent>(content::LoadGameContent(config.contentFolder))),
                  config) {}

GameSession::GameSession(std::shared_ptr<const scenes::SceneAssets> assets, const SessionConfig& config)
    : _assets(std::move(assets)) {
    const engine::ScreenDescription screen = ChooseScreen(config.screen, *_assets->content->devices);
    SaveData save = OpenSaveData(config.profileFolder);
    _profileLock = std::move(save.lock);
    engine::EngineConfig engineConfig;
    engineConfig.seed = config.seed;
    engineConfig.prefs = std::move(save.backend);
    const content::GameContent& content = *_assets->content;
    engineConfig.ads = std::make_unique<engine::TestAdNetwork>(content.ads ? content.ads->testNetwork
                                                                            : engine::TestAdNetworkSettings{});
    if (config.profileFolder)
        engineConfig.analytics = std::make_unique<engine::FileAnalyticsSink>(AnalyticsLogFile(*config.profileFolder));
    if (config.desktopReminders) engineConfig.notifier = std::make_unique<engine::DesktopNotifier>(ReminderCommands());
    _engine = std::make_unique<engine::Engine>(std::move(engineConfig));
    _engine->log().echoInfo = config.echoInfo;
    _engine->SetScreen(screen);
    // Problems met while opening the save data are reported once the log exists.
    for (const std::string& problem : save.problems) engine::Log::Error(problem);
    scenes::RegisterScenes(_engine->scenes(), _assets);
}

GameSession::~GameSession() = default;

void GameSession::Start() {
    if (_started) return;
    _started = true;
    _engine->scenes().LoadNow(game::kStartSceneName);
    _engine->Step(engine::Clock::kFixedStep);  // the start scene skips itself into the battle scene
}

void GameSession::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine->Step(engine::Clock::kFixedStep);
}

void GameSession::Quit() {
    if (_quit) return;
    _quit = true;
    _engine->NotifyQuit();
    _unsavedKeys = _engine->prefs().Flush();
}

}  // namespace app
