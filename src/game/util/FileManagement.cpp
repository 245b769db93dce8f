/*
 * Converts paths by a case-sensitive text search, not folder by folder, so a longer name
 * containing the marker matches too.
 */
#include "game/util/FileManagement.h"

#include "engine/core/Log.h"

namespace game {

namespace {
constexpr std::string_view kAssets = "Assets";
}  // namespace

std::optional<std::string> FileManagement::ToAbsolutePath(const std::string& path, const std::string& dataFolder) {
    if (!path.starts_with(kAssets)) {
        engine::Log::Error("Path \"" + path + "\" must start with \"Assets\".");
        return std::nullopt;
    }
    std::string rest;
    // Copies the stretches between markers: "Assets/a/Assets/b" leaves "/a//b", whose leading
    // slash joins it to dataFolder.
    for (size_t at = 0;;) {
        size_t found = path.find(kAssets, at);
        // With no marker left, the npos count takes the whole tail before the loop ends.
        rest.append(path, at, found == std::string::npos ? std::string::npos : found - at);
        if (found == std::string::npos) break;
        at = found + kAssets.size();
    }
    return dataFolder + rest;
}

std::optional<std::string> FileManagement::ToRelativePath(const std::string& path) {
    size_t at = path.find(kAssets);
    if (at == std::string::npos) {
        engine::Log::Error("Path \"" + path + "\" does not contain \"Assets\".");
        return std::nullopt;
    }
    return path.substr(at);
}

}  // namespace game
