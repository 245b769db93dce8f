#pragma once
// GameSession: one run of the game, whatever drives it (the window, a script, the bot). It loads
// and checks the content, opens the save data, starts the engine with the run's seed and
// registers the scenes; the driver then steps frames and feeds input.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProfileLock.h"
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
    /// Called after each write handed to the save data (the browser copies the files out then).
    std::function<void()> onSaveWritten;
};

class GameSession {
public:
    /// Throws content::ContentError when the content is bad, ProfileInUse when another game has
    /// the profile folder; nothing runs then.
    explicit GameSession(const SessionConfig& config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads the first scene (once).
    void Start();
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
};

}  // namespace app
