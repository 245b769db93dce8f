#include "app/replay/BattleResume.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "app/replay/BattleRecorder.h"
#include "engine/core/Log.h"

namespace app {

namespace {

/// Renames `file` out of the kept battles, to a name not yet taken.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path aside = file.string() + ".unusable";
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = fmt::format("{}.unusable-{}", file.string(), n);
    std::filesystem::rename(file, aside, ec);
    return ec ? file : aside;
}

}  // namespace

std::optional<UnfinishedBattle> FindUnfinishedBattle(const std::filesystem::path& folder,
                                                     const std::string& contentVersion) {
    const std::filesystem::path marker = UnfinishedMarker(folder);
    std::error_code ec;
    if (!std::filesystem::exists(marker, ec)) return std::nullopt;
    std::string name;
    std::getline(std::ifstream(marker, std::ios::binary), name);
    std::filesystem::remove(marker, ec);  // the resumed battle marks itself again
    // Only one of the game's own files of this folder is ever read, whatever the marker says.
    if (!IsKeptBattleName(name) || std::filesystem::path(name).filename() != name) {
        engine::Log::Error(fmt::format("{} names no recorded battle; the game starts normally", marker.string()));
        return std::nullopt;
    }
    const std::filesystem::path file = folder / name;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    try {
        Recording recording = ReadRecording(file);
        if (recording.endFrame) return std::nullopt;  // it did end: killed before the marker went
        if (recording.header.content != contentVersion)
            throw RecordingError(file.string(), 1,
                                 fmt::format("recorded with other content (version {}; this game's is {})",
                                             recording.header.content, contentVersion));
        return UnfinishedBattle{std::move(recording), file};
    } catch (const RecordingError& e) {
        const std::filesystem::path aside = SetAside(file);
        engine::Log::Error(fmt::format("The unfinished battle cannot be resumed: {}; it is set aside as {} and the "
                                       "game starts normally",
                                       e.what(), aside.filename().string()));
        return std::nullopt;
    }
}

}  // namespace app
