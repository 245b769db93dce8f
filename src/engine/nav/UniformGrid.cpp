#include "engine/nav/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 NavRect::Clamp(Vector2 point, float inset) const {
    float left = x + inset, right = x + width - inset;
    float bottom = y + inset, top = y + height - inset;
    if (left > right) left = right = x + width / 2;
    if (bottom > top) bottom = top = y + height / 2;
    return {std::clamp(point.x, left, right), std::clamp(point.y, bottom, top)};
}

void UniformGrid::Layout(const NavRect& area, float cellSize) {
    _area = area;
    _cellSize = cellSize;
    _columns = std::max(1, static_cast<int>(std::ceil(area.width / cellSize)));
    _rows = std::max(1, static_cast<int>(std::ceil(area.height / cellSize)));
}

float UniformGrid::DistanceToCell(Vector2 point, int column, int row) const {
    const Vector2 low = CellCorner(column, row);
    const float dx = std::max({low.x - point.x, point.x - (low.x + _cellSize), 0.0f});
    const float dy = std::max({low.y - point.y, point.y - (low.y + _cellSize), 0.0f});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace engine
