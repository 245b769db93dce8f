#include "app/GameSession.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "app/SaveData.h"
#include "app/ScreenChoice.h"
#include "app/replay/BattleResume.h"
#include "engine/services/DesktopNotifier.h"
#include "engine/services/FileAnalyticsSink.h"
#include "engine/services/SdlAudio.h"
#include "engine/services/TestAdNetwork.h"
#include "game/flow/GameSettings.h"
#include "game/flow/PauseController.h"
#include "game/flow/UIManager.h"
#include "engine/prefs/ObservedPrefs.h"
#include "scenes/SceneCatalog.h"
#include "game/flow/SceneNames.h"

namespace app {

namespace {
GameSession* g_current = nullptr;

// A watched replay plays at twice the battle's pace.
constexpr int kWatchFramesPerShownFrame = 2;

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

GameSession* GameSession::Current() { return g_current; }

GameSession::GameSession(const SessionConfig& config)
    : GameSession(scenes::MakeSceneAssets(
                      std::make_shared<const content::GameContent>(content::LoadGameContent(config.contentFolder))),
                  config) {}

GameSession::GameSession(std::shared_ptr<const scenes::SceneAssets> assets, const SessionConfig& config)
    : _assets(std::move(assets)) {
    const engine::ScreenDescription screen = ChooseScreen(config.screen, *_assets->content->devices);
    SaveData save = OpenSaveData(config.startingPrefs ? std::nullopt : config.profileFolder);
    if (config.startingPrefs)
        for (const auto& [key, value] : *config.startingPrefs) save.backend->Set(key, value);
    _profileLock = std::move(save.lock);
    engine::EngineConfig engineConfig;
    engineConfig.seed = config.seed;
    engineConfig.prefs = std::move(save.backend);
    const content::GameContent& content = *_assets->content;
    engineConfig.ads = std::make_unique<engine::TestAdNetwork>(content.ads ? content.ads->testNetwork
                                                                            : engine::TestAdNetworkSettings{});
    // A replay's events were reported when its battle was played: it writes no event log.
    if (config.profileFolder && !config.startingPrefs)
        engineConfig.analytics = std::make_unique<engine::FileAnalyticsSink>(AnalyticsLogFile(*config.profileFolder));
    if (config.desktopReminders) engineConfig.notifier = std::make_unique<engine::DesktopNotifier>(ReminderCommands());
    std::string silent;
    if (config.makeAudio) {
        try {
            engineConfig.audio = config.makeAudio();
        } catch (const engine::AudioUnavailable& e) {
            silent = fmt::format("No audio device ({}): the game goes on silent", e.what());
        }
    }
    if (config.onSaveWritten)
        engineConfig.prefs = std::make_unique<engine::ObservedPrefs>(std::move(engineConfig.prefs), config.onSaveWritten);
    _engine = std::make_unique<engine::Engine>(std::move(engineConfig));
    _engine->log().echoInfo = config.echoInfo;
    _engine->SetScreen(screen);
    // Problems met while opening the save data are reported once the log exists.
    for (const std::string& problem : save.problems) engine::Log::Error(problem);
    if (!silent.empty()) engine::Log::Info(silent);
    scenes::RegisterScenes(_engine->scenes(), _assets);
    if (config.record && !config.startingPrefs) {
        RecorderConfig recording;
        if (config.profileFolder && config.keepRecordings) recording.folder = _replaysFolder = *config.profileFolder / "replays";
        recording.file = config.recordFile;
        recording.contentVersion = _contentVersion = ContentVersion(config.contentFolder);
        recording.seed = config.seed;
        _recorder = std::make_unique<BattleRecorder>(*_engine, std::move(recording));
    }
    _previous = g_current;
    g_current = this;
}

GameSession::~GameSession() {
    g_current = _previous;
    _watch.reset();
    _player.reset();
    _recorder.reset();
}

void GameSession::StartReplay(Recording recording) {
    if (_started) return;
    _started = true;
    _player = std::make_unique<ReplayPlayer>(*_engine, std::move(recording), ReplayPlayer::Start::FreshEngine);
}

bool GameSession::ResumeUnfinishedBattle() {
    if (_started || !_recorder || !_replaysFolder) return false;
    std::optional<UnfinishedBattle> unfinished = FindUnfinishedBattle(*_replaysFolder, _contentVersion);
    if (!unfinished) return false;
    _started = true;
    engine::Engine& e = *_engine;
    engine::Log::Info(fmt::format("Resuming the battle recorded in {} at frame {}", unfinished->file.filename().string(),
                                  unfinished->recording.LastFrame()));
    // The battle wrote the save data as it went: from its starting values, the replay writes it
    // again, so that what it landed is landed once.
    const auto& starting = unfinished->recording.header.prefs;
    for (const auto& [key, value] : e.prefs().All())
        if (!starting.contains(key)) e.prefs().Remove(key);
    for (const auto& [key, value] : starting) e.prefs().Set(key, value);
    _recorder->Suspend();
    e.PushReportingStandIns();  // the killed game reported all this already
    {
        ReplayPlayer player(e, unfinished->recording, ReplayPlayer::Start::FreshEngine);
        while (!player.done()) {
            // Silent and still: switched off again after every frame, since the settings the
            // replay applies (at the start scene, a toggle in the menu) switch them on.
            e.haptics().enabled = false;
            e.audio().enabled = false;
            player.PlayShownFrame(1, false);
        }
        e.appRequests.clear();  // what the battle asked of the application was answered then
    }
    e.PopReportingStandIns();
    game::GameSettings::Apply();  // the switches as the save data now says
    _recorder->Adopt(std::move(unfinished->recording), unfinished->file);
    if (const game::PauseController* pause = game::PauseController::TryInstance(); pause && !pause->paused())
        e.input().QueueKeyPress("p");
    return true;
}

void GameSession::HandleRequests() {
    std::vector<std::string> requests = std::move(_engine->appRequests);
    _engine->appRequests.clear();
    if (std::find(requests.begin(), requests.end(), game::kWatchReplayRequest) != requests.end()) WatchReplay();
}

namespace {
bool BattleScreenShows() {
    const game::UIManager* ui = game::UIManager::TryInstance();
    return ui && ui->GameUI && ui->GameUI->activeSelf();
}
}  // namespace

/// A replay watched inside the run, while it plays, and what the run is given back afterwards.
struct GameSession::Watch {
    std::int64_t requested = 0;
    engine::Clock::State live;
    bool haptics = false;
    bool battleShown = false;
    std::unique_ptr<ReplayPlayer> player;
};

void GameSession::WatchReplay() {
    if (watchInSteps) {
        BeginWatch();
        return;
    }
    if (!BeginWatch()) return;
    bool watching = static_cast<bool>(showWatchedFrame);
    while (_watch)
        if (WatchFrame(watching)) watching = showWatchedFrame();
}

bool GameSession::BeginWatch() {
    if (!_recorder || !_recorder->current() || _player || _watch) return false;
    engine::Engine& e = *_engine;
    auto watch = std::make_unique<Watch>();
    // The request came in the frame just run: the replay ends before it, and the run goes on
    // from there as if the control had never been pressed.
    watch->requested = _recorder->battleFrame();
    Recording battle = *_recorder->current();
    const std::int64_t requested = watch->requested;
    std::erase_if(battle.events, [requested](const RecordedEvent& event) { return event.frame >= requested; });
    battle.endFrame = requested - 1;
    battle.quit = false;

    _recorder->Suspend();
    watch->live = e.clock().Save();
    watch->haptics = e.haptics().enabled;
    e.haptics().enabled = false;  // the phone does not buzz again for a battle already played
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    for (const auto& [key, value] : battle.header.prefs) prefs->Set(key, value);
    e.PushPrefsOverlay(std::move(prefs));  // nothing the replay does reaches the player's save
    e.PushReportingStandIns();             // nor the event log, nor the reminders
    watch->player = std::make_unique<ReplayPlayer>(e, std::move(battle), ReplayPlayer::Start::RunningGame);
    _watch = std::move(watch);
    if (_watch->player->done()) EndWatch();
    return true;
}

bool GameSession::WatchFrame(bool show) {
    if (!_watch) return false;
    // What came before the battle (a visit to the menu) plays unseen: the battle is shown.
    _watch->battleShown = _watch->battleShown || BattleScreenShows();
    const bool drawn = show && _watch->battleShown;
    _watch->player->PlayShownFrame(_watch->battleShown ? kWatchFramesPerShownFrame : 1, drawn);
    _engine->appRequests.clear();  // the replay's own presses of the control ask nothing
    if (_watch->player->done()) EndWatch();
    return drawn;
}

void GameSession::SkipWatch() {
    while (_watch) WatchFrame(false);
}

bool GameSession::SkipsWatch(const engine::InputState& pressed) {
    const auto& pointer = pressed.queuedPointer();
    return pressed.queuedKeys().contains("escape") ||
           std::any_of(pointer.begin(), pointer.end(),
                       [](const engine::PointerEvent& e) { return e.action == engine::PointerAction::Down; });
}

void GameSession::EndWatch() {
    engine::Engine& e = *_engine;
    std::unique_ptr<Watch> watch = std::move(_watch);
    watch->player.reset();
    e.PopReportingStandIns();
    e.PopPrefsOverlay();
    e.haptics().enabled = watch->haptics;
    e.clock().timeScale = watch->live.timeScale;
    e.clock().speed = watch->live.speed;
    _recorder->ResumeAt(watch->requested);
}

void GameSession::Start() {
    if (_started) return;
    _started = true;
    _engine->scenes().LoadNow(game::kStartSceneName);
    _engine->Step(engine::Clock::kFixedStep);  // the start scene skips itself into the battle scene
}

void GameSession::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _engine->Step(engine::Clock::kFixedStep);
        HandleRequests();
    }
}

void GameSession::Quit() {
    if (_quit) return;
    _quit = true;
    _engine->NotifyQuit();
    if (_recorder) _recorder->Finish(true);
    _unsavedKeys = _engine->prefs().Flush();
}

}  // namespace app
