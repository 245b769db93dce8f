#include "game/units/UnitsGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/GameObject.h"
#include "game/units/IUnitController.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// About the size of a fighter and a fraction of any search's reach: a reach covers a few cells.
constexpr float kCellSize = 2.5f;
// A grid of more cells than this per unit means the units are spread very thin: cells grow.
constexpr std::size_t kCellsPerUnit = 4;
constexpr std::size_t kFewestCells = 64;
// A side this small is searched unit by unit: laying out and filling even the fewest cells costs
// more than the distances it would spare (most battles field a handful of units a side).
constexpr std::size_t kWalkedUpTo = 16;
// Bounds are widened by this much per unit of coordinate magnitude, and at least by its value:
// far above the rounding of float positions and cell edges.
constexpr float kRelativeMargin = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool Finite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void UnitsGrid::Build(const std::vector<engine::Ref<IUnitController>>& units, const Stamp& stamp) {
    _units.assign(units.size(), nullptr);
    _positions.resize(units.size());
    // A unit off every finite place can never be nearer than a bound (its distances are infinite
    // or NaN), so it is left out; the rest fix the area of the grid.
    float left = kInfinity, right = -kInfinity, bottom = kInfinity, top = -kInfinity;
    for (std::size_t i = 0; i < units.size(); ++i) {
        IUnitController* unit = units[i].get();
        if (!unit) continue;
        const Vector3 at = unit->transform().position();
        if (!Finite(at)) continue;
        _units[i] = unit;
        _positions[i] = at;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    if (left > right) left = right = bottom = top = 0;  // no unit to bucket
    _walked = units.size() <= kWalkedUpTo;
    if (!_walked) Bucket({left, bottom, right - left, top - bottom});
    _low = {left, bottom};
    _high = {right, top};
    _extent = std::max({std::fabs(left), std::fabs(right), std::fabs(bottom), std::fabs(top)});
    _listed = units.size();
    _stamp = stamp;
    _built = true;
}

void UnitsGrid::Bucket(engine::NavRect area) {
    float cellSize = kCellSize;
    const std::size_t count = _units.size();
    const std::size_t cellBudget = std::max(kFewestCells, count * kCellsPerUnit);
    while ((std::ceil(area.width / cellSize) + 1) * (std::ceil(area.height / cellSize) + 1) >
           static_cast<float>(cellBudget))
        cellSize *= 2;
    _grid.Layout(area, cellSize);
    // The fill reads through plain pointers: the grid's own writes cannot move them.
    const IUnitController* const* units = _units.data();
    const Vector3* positions = _positions.data();
    const Vector2 corner{area.x, area.y};
    _grid.Fill(count, [units, positions, corner](std::size_t i) {
        // Left-out units go to the first cell, where they are skipped.
        return units[i] ? Vector2{positions[i].x, positions[i].y} : corner;
    });
}

void UnitsGrid::Forget(const IUnitController& unit) {
    auto at = std::find(_units.begin(), _units.end(), &unit);
    if (at == _units.end()) {
        _built = false;  // not one of the units read: the list changed behind the grid
        return;
    }
    *at = nullptr;
    --_listed;
}

float UnitsGrid::Margin(Vector3 around) const {
    const float magnitude = std::max({_extent, std::fabs(around.x), std::fabs(around.y), 1.0f});
    return magnitude * kRelativeMargin;
}

IUnitController* UnitsGrid::Nearest(Vector3 here, float reach) const {
    // Distances are never negative: no reach, or a reach that is not a number, finds nothing.
    if (!(reach > 0) || !Finite(here)) return nullptr;
    const float margin = Margin(here);
    // A searcher farther than the reach from the box round every unit finds nothing, without a
    // walk over the cells: the common case of a unit behind its own lines.
    const float outsideX = std::max({_low.x - here.x, here.x - _high.x, 0.0f});
    const float outsideY = std::max({_low.y - here.y, here.y - _high.y, 0.0f});
    const float far = reach + margin;
    if (outsideX * outsideX + outsideY * outsideY >= far * far) return nullptr;
    std::size_t best = _units.size();
    float bestDistance = kInfinity;
    if (_walked) {
        // In list order, so a tie keeps the earlier unit.
        for (std::size_t k = 0; k < _units.size(); ++k) {
            if (!_units[k]) continue;
            const float d = Vector3::Distance(here, _positions[k]);
            if (d < reach && d < bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        return best < _units.size() ? _units[best] : nullptr;
    }
    // Distances in three dimensions are never shorter than in the plane, so a cell farther in the
    // plane than the reach, or than the best so far, holds nothing that wins.
    auto limit = [&] { return std::min(reach, bestDistance) + margin; };
    const float size = _grid.cellSize();
    const Vector2 origin = _grid.CellCorner(0, 0);
    // How far `value` lies outside the band of cells [first, first + 1) along one axis.
    auto gap = [size](float value, float low) { return std::max({low - value, value - (low + size), 0.0f}); };
    auto columnGap = [&](int column) { return gap(here.x, origin.x + static_cast<float>(column) * size); };
    auto rowGap = [&](int row) { return gap(here.y, origin.y + static_cast<float>(row) * size); };
    auto scan = [&](int column, int row, float dy) {
        const std::span<const int> cell = _grid.Cell(column, row);
        if (cell.empty()) return;
        const float dx = columnGap(column), bound = limit();
        if (dx * dx + dy * dy >= bound * bound) return;
        for (int i : cell) {
            const auto k = static_cast<std::size_t>(i);
            if (!_units[k]) continue;
            const float d = Vector3::Distance(here, _positions[k]);
            // Cells are visited nearest first, not in list order: a tie goes to the earlier unit.
            if (d < reach && (d < bestDistance || (d == bestDistance && k < best))) {
                best = k;
                bestDistance = d;
            }
        }
    };
    auto scanRow = [&](int row, int firstColumn, int lastColumn) {
        if (_grid.Run(row, firstColumn, lastColumn).empty()) return;  // a row's cells lie side by side
        const float dy = rowGap(row);
        if (dy >= limit()) return;  // the whole row is out of the running
        for (int column = firstColumn; column <= lastColumn; ++column) scan(column, row, dy);
    };
    auto scanColumn = [&](int column, int firstRow, int lastRow) {
        if (columnGap(column) >= limit()) return;
        for (int row = firstRow; row <= lastRow; ++row) scan(column, row, rowGap(row));
    };
    // Rings of cells round the searcher's cell, nearest first, until the cells left beyond the
    // last ring are all farther than what could still win.
    const int cx = _grid.Column(here.x), cy = _grid.Row(here.y);
    const int lastColumn = _grid.columns() - 1, lastRow = _grid.rows() - 1;
    const int rings = std::max({cx, lastColumn - cx, cy, lastRow - cy});
    for (int k = 0; k <= rings; ++k) {
        const int x0 = cx - k, x1 = cx + k, y0 = cy - k, y1 = cy + k;
        const int left = std::max(x0, 0), right = std::min(x1, lastColumn);
        if (y0 >= 0) scanRow(y0, left, right);
        if (y1 <= lastRow && k > 0) scanRow(y1, left, right);
        const int bottom = std::max(y0 + 1, 0), top = std::min(y1 - 1, lastRow);
        if (x0 >= 0 && k > 0) scanColumn(x0, bottom, top);
        if (x1 <= lastColumn && k > 0) scanColumn(x1, bottom, top);
        // How far the searcher stands inside the block of rings visited, on the sides where cells
        // remain; standing outside it, nothing is ruled out yet.
        float inside = kInfinity;
        if (x0 > 0) inside = std::min(inside, here.x - (origin.x + static_cast<float>(x0) * size));
        if (x1 < lastColumn) inside = std::min(inside, origin.x + static_cast<float>(x1 + 1) * size - here.x);
        if (y0 > 0) inside = std::min(inside, here.y - (origin.y + static_cast<float>(y0) * size));
        if (y1 < lastRow) inside = std::min(inside, origin.y + static_cast<float>(y1 + 1) * size - here.y);
        if (inside == kInfinity || inside >= limit()) break;  // every cell visited, or none left can win
    }
    return best < _units.size() ? _units[best] : nullptr;
}

std::vector<IUnitController*> UnitsGrid::InArea(Vector3 centre, float radius) const {
    std::vector<std::size_t> hits;
    auto test = [&](std::size_t k) {
        if (!_units[k]) return;
        const float dx = _positions[k].x - centre.x;
        const float dy = _positions[k].y - centre.y;
        if (std::sqrt(dx * dx + dy * dy) < radius) hits.push_back(k);
    };
    if (_walked) {
        for (std::size_t k = 0; k < _units.size(); ++k) test(k);
    } else {
        _grid.ForEachNear({centre.x, centre.y}, radius + Margin(centre),
                          [&](int i) { test(static_cast<std::size_t>(i)); });
    }
    std::sort(hits.begin(), hits.end());  // cells are visited row by row; answer in list order
    std::vector<IUnitController*> inside;
    inside.reserve(hits.size());
    for (std::size_t k : hits) inside.push_back(_units[k]);
    return inside;
}

}  // namespace game
