#pragma once
// FileManagement: conversions between project-relative paths ("Assets/...") and paths inside the
// data folder. A path of the wrong form logs an error that quotes it and gives none.
#include <optional>
#include <string>

namespace game {

class FileManagement {
public:
    /// `dataFolder` followed by `path` with every "Assets" removed, for a path that starts with
    /// "Assets".
    static std::optional<std::string> ToAbsolutePath(const std::string& path, const std::string& dataFolder);
    /// `path` from its first "Assets" on.
    static std::optional<std::string> ToRelativePath(const std::string& path);
};

}  // namespace game
