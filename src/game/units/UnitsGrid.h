#pragma once
// UnitsGrid: one side's units bucketed into a uniform grid, so that the units manager answers the
// nearest-enemy search and the area query by looking only at the units near the place asked
// about, not at the whole side. A side of a handful of units is only listed with its places, and
// walked: bucketing so few costs more than it spares.
//
// Promises:
// - The same answers as a walk over the side's list: the same distance formulas, the same strict
//   bounds, ties to the earlier unit in the list. Cells are skipped only when they lie surely (by a
//   margin far above float rounding at any battlefield's scale) beyond what could still win.
// - Positions are those read at the last Build; the owner rebuilds whenever its Stamp says a unit
//   may have moved or the list may have changed. A unit that leaves the list is only forgotten:
//   the others keep their places and their order, so a death does not cost a rebuild.
// - Deterministic: nothing depends on addresses or on unordered containers.
//
// Never: owns or keeps alive a unit; its raw pointers are valid only while the stamp holds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/UniformGrid.h"

namespace game {

class IUnitController;

class UnitsGrid {
public:
    /// Everything that, when it changes, may have moved a unit or freed one.
    struct Stamp {
        std::int64_t frame = -1;
        std::uint64_t destructions = 0;  // of the world
        std::uint64_t moves = 0;         // of the navigation field
        std::uint64_t additions = 0;     // units added to the side's list
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    /// Whether the last Build still describes `units` at `stamp`.
    bool Current(const std::vector<engine::Ref<IUnitController>>& units, const Stamp& stamp) const {
        return _built && stamp == _stamp && units.size() == _listed;
    }
    /// Reads the place of every unit of `units` (its list, in order) and buckets them.
    void Build(const std::vector<engine::Ref<IUnitController>>& units, const Stamp& stamp);
    /// Forgets a unit that has left the list, so that the grid stays current without it.
    void Forget(const IUnitController& unit);

    /// The unit nearest `here` (distance in three dimensions) strictly closer than `reach`, the
    /// earlier in the list on a tie; nullptr when there is none.
    IUnitController* Nearest(engine::Vector3 here, float reach) const;
    /// The units strictly closer than `radius` to `centre` in the x-y plane, in list order.
    std::vector<IUnitController*> InArea(engine::Vector3 centre, float radius) const;

private:
    /// Lays the grid out over `area`, the box round the units read, and puts each unit in its cell.
    void Bucket(engine::NavRect area);
    /// Slack added to every bound the grid prunes with, for the rounding of cell edges.
    float Margin(engine::Vector3 around) const;

    engine::UniformGrid _grid;
    // Per unit, in list order at the last build (a unit's number in the grid is its place here).
    std::vector<IUnitController*> _units;  // nullptr once forgotten
    std::vector<engine::Vector3> _positions;
    engine::Vector2 _low, _high;  // the box round the units bucketed
    float _extent = 0;        // the largest coordinate magnitude of the units bucketed
    std::size_t _listed = 0;  // the list's length the grid describes
    bool _walked = false;     // too few units to bucket: the queries walk them in list order
    Stamp _stamp;
    bool _built = false;
};

}  // namespace game
