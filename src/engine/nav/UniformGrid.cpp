/*
 * Sets the grid's shape but leaves its buckets stale, so Fill must follow before any walk.
 */
#include "engine/nav/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UniformGrid::Layout(const NavRect& area, float cellSize) {
    _area = area;
    _cellSize = cellSize;
    // Zero width still gives one column, so Index never returns -1; width 5 over cells of 2 gives
    // 3.
    _columns = std::max(1, static_cast<int>(std::ceil(area.width / cellSize)));
    _rows = std::max(1, static_cast<int>(std::ceil(area.height / cellSize)));
}

}  // namespace engine
