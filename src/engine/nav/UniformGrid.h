#pragma once
// UniformGrid: numbered points of the x-y plane bucketed into the square cells of a rectangle, so
// that the points near a place are found without looking at every point. The navigation field finds
// its agents' contacts with one; the battle's units manager answers its unit queries with others.
//
// Promises:
// - Deterministic: filling is a counting sort, so each cell holds its points in increasing number
//   order, and a walk over cells visits them in a fixed order (rows from the bottom, each from the
//   left). Nothing depends on addresses or on the order points were handed in beyond their numbers.
// - Points off the rectangle (NaN included) are counted in its edge cells, and cell ranges are
//   clamped the same way, so a walk over the cells round a place still visits every point near it.
// - Filling reuses the grid's memory: a grid refilled every frame does not allocate once it has
//   held as many points as it holds now.
//
// Never: keeps the points' positions (callers keep their own), or moves a point between fills.
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The bounds a point is kept within, each side closed.
struct NavBounds {
    float left = 0, right = 0, bottom = 0, top = 0;

    Vector2 Clamp(Vector2 point) const { return {std::clamp(point.x, left, right), std::clamp(point.y, bottom, top)}; }
};

/// A rectangle of the x-y plane, (x, y) its bottom-left corner.
struct NavRect {
    float x = 0, y = 0, width = 0, height = 0;

    /// The rectangle shrunk by `inset` on every side (onto its centre line when it is narrower than
    /// twice the inset).
    NavBounds Inset(float inset) const {
        NavBounds b{x + inset, x + width - inset, y + inset, y + height - inset};
        if (b.left > b.right) b.left = b.right = x + width / 2;
        if (b.bottom > b.top) b.bottom = b.top = y + height / 2;
        return b;
    }
    /// `point` moved into the rectangle shrunk by `inset` on every side.
    Vector2 Clamp(Vector2 point, float inset = 0) const { return Inset(inset).Clamp(point); }
};

class UniformGrid {
public:
    /// Lays cells of side `cellSize` (positive) over `area`: at least one each way, the last
    /// column and row reaching past the area when it is not a whole number of cells.
    void Layout(const NavRect& area, float cellSize);

    /// Buckets the points numbered 0 to count - 1, `pointOf(i)` giving point i's place.
    template <class PointOf>
    void Fill(std::size_t count, PointOf pointOf) {
        const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
        _cellStart.assign(cells + 1, 0);
        _cellOf.resize(count);
        _points.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2 p = pointOf(i);
            _cellOf[i] = CellAt(Column(p.x), Row(p.y));
            ++_cellStart[_cellOf[i] + 1];
        }
        for (std::size_t c = 0; c < cells; ++c) _cellStart[c + 1] += _cellStart[c];
        _cursor.assign(_cellStart.begin(), _cellStart.end() - 1);
        for (std::size_t i = 0; i < count; ++i) _points[static_cast<std::size_t>(_cursor[_cellOf[i]]++)] = static_cast<int>(i);
    }

    /// Calls `visit(i)` for every point in the cells that the square of half-side `reach` round
    /// `centre` touches, cell by cell in the grid's fixed order.
    template <class Visit>
    void ForEachNear(Vector2 centre, float reach, Visit visit) const {
        ForEachSlotNear(centre, reach, [&](std::size_t slot) { visit(_points[slot]); });
    }
    /// The same walk by slot: the grid keeps its points cell after cell, and `point(slot)` is the
    /// number of the point in a slot, so a caller may keep its own data in slot order and read it
    /// without jumping about.
    template <class Visit>
    void ForEachSlotNear(Vector2 centre, float reach, Visit visit) const {
        ForEachRunNear(centre, reach, [&](std::size_t first, std::size_t end) {
            for (std::size_t slot = first; slot < end; ++slot) visit(slot);
        });
    }
    /// The same walk by runs of slots: the cells of a row lie side by side, so the cells of one row
    /// that the square touches are one run, `visit(first, end)` (end excluded), a row at a time.
    template <class Visit>
    void ForEachRunNear(Vector2 centre, float reach, Visit visit) const {
        // Clamping keeps the cell range monotonic, so clamped ranges still cover every point within
        // reach, those counted in the edge cells included.
        const int firstColumn = Column(centre.x - reach), lastColumn = Column(centre.x + reach);
        const int firstRow = Row(centre.y - reach), lastRow = Row(centre.y + reach);
        if (firstColumn > lastColumn) return;  // a negative reach touches nothing
        for (int row = firstRow; row <= lastRow; ++row) {
            const auto [first, end] = RunSlots(row, firstColumn, lastColumn);
            visit(first, end);
        }
    }
    int point(std::size_t slot) const { return _points[slot]; }
    /// Every slot's point number, slot by slot.
    std::span<const int> points() const { return _points; }
    std::size_t slots() const { return _points.size(); }

    /// The column and row holding a coordinate, clamped onto the grid.
    int Column(float x) const { return Index(x, _area.x, _columns); }
    int Row(float y) const { return Index(y, _area.y, _rows); }
    int columns() const { return _columns; }
    int rows() const { return _rows; }
    float cellSize() const { return _cellSize; }
    /// The points of one cell, in increasing number order.
    std::span<const int> Cell(int column, int row) const {
        const std::size_t c = CellAt(column, row);
        return {_points.data() + _cellStart[c], static_cast<std::size_t>(_cellStart[c + 1] - _cellStart[c])};
    }
    /// The points of the cells from `firstColumn` to `lastColumn` (within the grid, first <= last)
    /// of one row, cell after cell.
    std::span<const int> Run(int row, int firstColumn, int lastColumn) const {
        const auto [first, end] = RunSlots(row, firstColumn, lastColumn);
        return {_points.data() + first, end - first};
    }
    /// The bottom-left corner of a cell. Points counted in a cell lie in it (up to rounding), unless
    /// they are off the area and counted in an edge cell.
    Vector2 CellCorner(int column, int row) const {
        return {_area.x + static_cast<float>(column) * _cellSize, _area.y + static_cast<float>(row) * _cellSize};
    }

private:
    int Index(float value, float origin, int count) const {
        const float cell = (value - origin) / _cellSize;
        if (!(cell >= 0)) return 0;  // also catches NaN, which must never reach the int conversion
        if (cell >= static_cast<float>(count)) return count - 1;
        return static_cast<int>(cell);
    }
    std::size_t CellAt(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    }
    /// Where the points of a row's cells from `firstColumn` to `lastColumn` begin and end in _points.
    std::pair<std::size_t, std::size_t> RunSlots(int row, int firstColumn, int lastColumn) const {
        return {static_cast<std::size_t>(_cellStart[CellAt(firstColumn, row)]),
                static_cast<std::size_t>(_cellStart[CellAt(lastColumn, row) + 1])};
    }

    NavRect _area;
    float _cellSize = 1;
    int _columns = 1, _rows = 1;
    std::vector<int> _cellStart;      // per cell, where its points begin in _points; one past the end last
    std::vector<int> _points;         // point numbers, cell by cell
    std::vector<std::size_t> _cellOf;  // scratch: each point's cell
    std::vector<int> _cursor;          // scratch: each cell's next free place
};

}  // namespace engine
