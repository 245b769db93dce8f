/*
 * Reads the levels into a LevelDataList cell by cell, refusing a grid whose rows differ in length.
 */
#include "content/LevelCatalogLoader.h"

#include <fmt/format.h>

namespace content {

game::LevelDataList LoadLevelCatalog(const Node& root) {
    game::LevelDataList catalog;
    for (const Node& entry : root["levels"].Items(1)) {
        game::Level level;
        std::vector<Node> rows = entry["levelGrid"].Items(1);
        for (const Node& rowNode : rows) {
            std::vector<int> row;
            for (const Node& cell : rowNode.Items(1)) row.push_back(cell.Int(0, 9));
            // The first row has nothing to be compared with and sets the width: after a first row
            // of 5 cells, one of 4 fails at its own path.
            if (!level.levelGrid.empty() && row.size() != level.levelGrid.front().size())
                rowNode.Fail(fmt::format("a row of {} cells, like the first row", level.levelGrid.front().size()));
            level.levelGrid.push_back(std::move(row));
        }
        catalog.listLevels.push_back(std::move(level));
    }
    return catalog;
}

}  // namespace content
