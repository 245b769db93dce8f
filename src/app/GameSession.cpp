#include "app/GameSession.h"

#include "app/SaveData.h"
#include "engine/prefs/ObservedPrefs.h"
#include "scenes/SceneCatalog.h"
#include "game/flow/SceneNames.h"

namespace app {

GameSession::GameSession(const SessionConfig& config)
    : _assets(scenes::MakeSceneAssets(
          std::make_shared<const content::GameContent>(content::LoadGameContent(config.contentFolder)))) {
    SaveData save = OpenSaveData(config.profileFolder);
    _profileLock = std::move(save.lock);
    engine::EngineConfig engineConfig;
    engineConfig.seed = config.seed;
    engineConfig.prefs = std::move(save.backend);
    if (config.onSaveWritten)
        engineConfig.prefs = std::make_unique<engine::ObservedPrefs>(std::move(engineConfig.prefs), config.onSaveWritten);
    _engine = std::make_unique<engine::Engine>(std::move(engineConfig));
    _engine->log().echoInfo = config.echoInfo;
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
