#pragma once
// Opening the player's save data.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProfileLock.h"
#include "engine/prefs/Prefs.h"

namespace app {

struct SaveData {
    /// Held for as long as the backend is used; none for save data in memory.
    std::unique_ptr<ProfileLock> lock;
    std::unique_ptr<engine::PrefsBackend> backend;
    /// What went wrong on the way (a damaged file kept aside...), to be logged as errors.
    std::vector<std::string> problems;
};

/// The save data in `folder` (created when missing), with the folder's profile lock; in memory when
/// no folder is given. Throws ProfileInUse when another game has the profile.
SaveData OpenSaveData(const std::optional<std::filesystem::path>& folder);

/// The save-data file inside a profile folder.
std::filesystem::path SaveFile(const std::filesystem::path& folder);

}  // namespace app
