#include "app/SaveData.h"

namespace app {

std::filesystem::path SaveFile(const std::filesystem::path& folder) { return folder / "prefs.sqlite"; }

SaveData OpenSaveData(const std::optional<std::filesystem::path>& folder) {
    SaveData save;
    (void)folder;
    save.backend = std::make_unique<engine::MemoryPrefs>();
    return save;
}

}  // namespace app
