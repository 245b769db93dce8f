#include "app/SaveData.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePrefs.h"

namespace app {

std::filesystem::path SaveFile(const std::filesystem::path& folder) { return folder / "prefs.sqlite"; }

SaveData OpenSaveData(const std::optional<std::filesystem::path>& folder) {
    SaveData save;
    if (!folder) {
        save.backend = std::make_unique<engine::MemoryPrefs>();
        return save;
    }
    save.lock = ProfileLock::Acquire(*folder);
    if (!save.lock->problem().empty()) save.problems.push_back(save.lock->problem());
    // Lines from opening the file wait for the session's log; later ones (a failed write) go
    // straight to the running engine's log.
    auto pending = std::make_shared<std::vector<std::string>>();
    auto opening = std::make_shared<bool>(true);
    save.backend = engine::SqlitePrefs::Open(SaveFile(*folder), [pending, opening](std::string_view line) {
        if (*opening || !engine::Engine::HasCurrent())
            pending->emplace_back(line);
        else
            engine::Log::Error(line);
    });
    *opening = false;
    save.problems.insert(save.problems.end(), pending->begin(), pending->end());
    return save;
}

}  // namespace app
