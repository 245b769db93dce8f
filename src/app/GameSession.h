#pragma once
// GameSession: one run of the game, whatever drives it (the window, a script, the bot). It loads
// and checks the content, opens the save data, starts the engine with the run's seed and
// registers the scenes; the driver then steps frames and feeds input.
#include <cstdint>
#include <functional>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProfileLock.h"
#include "app/replay/BattleRecorder.h"
#include "app/replay/ReplayPlayer.h"
#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "scenes/SceneAssets.h"

namespace app {

struct SessionConfig {
    std::uint32_t seed = 1;
    /// The save-data folder; none keeps the save data in memory (tests).
    std::optional<std::filesystem::path> profileFolder;
    std::filesystem::path contentFolder;
    bool echoInfo = false;
    /// Reminders go to the desktop (the window's runs); otherwise they are only kept (headless).
    bool desktopReminders = false;
    /// The screen to be shown on (app/ScreenChoice.h); the default 540 x 960 phone when nothing is asked.
    ScreenRequest screen;
    /// Every battle is recorded (in the profile's "replays" folder when there is a profile folder,
    /// in memory otherwise); a replay's session records nothing.
    bool record = true;
    /// Each battle is kept as a file in the profile's "replays" folder; without, only in memory
    /// (the browser, whose page cannot play a kept file back).
    bool keepRecordings = true;
    /// Where each battle is also recorded (--record).
    std::optional<std::filesystem::path> recordFile;
    /// The save data to start from instead of a profile's (a replay's: the recording's values).
    std::optional<std::map<std::string, engine::PrefValue>> startingPrefs;
    /// Makes the sound backend (the window's); the recording one when none. A backend that finds no
    /// device (engine::AudioUnavailable) costs one log line, and the game goes on silent.
    std::function<std::unique_ptr<engine::AudioService>()> makeAudio;
    /// Called after each write handed to the save data (the browser copies the files out then).
    std::function<void()> onSaveWritten;
};

/// The file of the analytics event log in a profile folder.
std::filesystem::path AnalyticsLogFile(const std::filesystem::path& profileFolder);

class GameSession {
public:
    /// Throws content::ContentError when the content is bad, ScreenChoiceError when the asked
    /// screen cannot be, ProfileInUse when another game has the profile folder; nothing runs then.
    explicit GameSession(const SessionConfig& config);
    /// A session over content already loaded (its folder in `config` is not read again): many
    /// battles of one simulation share it.
    GameSession(std::shared_ptr<const scenes::SceneAssets> assets, const SessionConfig& config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads the first scene (once).
    void Start();
    /// Starts by playing `recording` back (in place of Start); its frames then run with the rest.
    void StartReplay(Recording recording);
    /// Starts by resuming the battle a killed game left unfinished in the profile, when there is
    /// one (in place of Start): its starting save values go back into the save data, it plays at
    /// full speed to its last recorded frame with nothing drawn, heard, felt or reported, and its
    /// recording goes on in the same file; the battle then pauses under the pause overlay (the
    /// press of the pause key, on the next frame, is recorded as any other). An unusable
    /// recording is set aside (BattleResume.h). Returns whether a battle was resumed.
    bool ResumeUnfinishedBattle();
    /// The replay started by StartReplay, until its last frame has run.
    ReplayPlayer* replay() { return _player.get(); }
    /// The recorder of the run's battles (none in a replay's session).
    BattleRecorder* recorder() { return _recorder.get(); }

    /// Runs the requests the game made of the application in the last frame (the watch-replay
    /// control); RunFrames does so after every frame, the window after every shown frame.
    void HandleRequests();
    /// Called after each shown frame of a replay watched inside the run (the window paces and
    /// shows it there, and answers false once it was closed or the player skipped the replay: the
    /// rest plays unseen).
    std::function<bool()> showWatchedFrame;
    /// The page cannot wait inside a frame: with this set, the watch-replay request only begins the
    /// replay, and the driver plays it with WatchFrame, one shown frame at a time, while watching().
    bool watchInSteps = false;
    bool watching() const { return _watch != nullptr; }
    /// One shown frame of the replay being watched, drawn when `show` and the battle shows (what
    /// came before it plays unseen); answers whether it was drawn. After its last frame the run is
    /// given back where it was.
    bool WatchFrame(bool show);
    /// Plays the rest of the replay being watched unseen (the player skipped it).
    void SkipWatch();
    /// Whether the player's input skips a watched replay: a press, or Escape.
    static bool SkipsWatch(const engine::InputState& pressed);
    /// The session of the running game (the state dump reads its replay).
    static GameSession* Current();
    bool started() const { return _started; }
    /// Runs `count` frames of the fixed headless step.
    void RunFrames(int count);
    /// The application-quit notifications, then the save data's last attempt to store what a
    /// refused write left in memory; only the first call has an effect.
    void Quit();
    bool hasQuit() const { return _quit; }
    /// After Quit: the keys whose latest value could not be saved (none when all is on disk).
    const std::vector<std::string>& unsavedKeys() const { return _unsavedKeys; }

    engine::Engine& engine() { return *_engine; }
    const content::GameContent& content() const { return *_assets->content; }
    /// The templates and records the scenes are built from.
    const scenes::SceneAssets& assets() const { return *_assets; }

private:
    std::shared_ptr<const scenes::SceneAssets> _assets;
    // Declared before the engine, so that the lock outlives the save data the engine holds.
    std::unique_ptr<ProfileLock> _profileLock;
    std::unique_ptr<engine::Engine> _engine;
    bool _quit = false;
    bool _started = false;
    std::vector<std::string> _unsavedKeys;
    std::unique_ptr<BattleRecorder> _recorder;
    std::unique_ptr<ReplayPlayer> _player;
    GameSession* _previous = nullptr;
    std::optional<std::filesystem::path> _replaysFolder;
    std::string _contentVersion;
    struct Watch;
    std::unique_ptr<Watch> _watch;

    /// Plays the battle in progress again (at 2x), from its start to the frame before the
    /// request, inside this run, then gives the run back where it was.
    void WatchReplay();
    /// Sets the replay of the battle in progress going; false when there is none to watch.
    bool BeginWatch();
    void EndWatch();
};

}  // namespace app
