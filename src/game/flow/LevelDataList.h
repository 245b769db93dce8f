#pragma once
// The level catalogue: its length bounds the saved level index. The grids are authored with each
// level and kept for the level editor; the battle reads only how many levels there are.
#include <stdexcept>
#include <vector>

namespace game {

struct Level {
    std::vector<std::vector<int>> levelGrid;
};

struct LevelDataList {
    std::vector<Level> listLevels;

    /// The entry at `id`, which must lie in 0 to length - 1.
    const Level& GetLevelById(int id) const {
        if (id < 0 || static_cast<size_t>(id) >= listLevels.size()) throw std::out_of_range("no level with that id");
        return listLevels[static_cast<size_t>(id)];
    }
};

}  // namespace game
