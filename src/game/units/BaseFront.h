#pragma once
// BaseFront: the line along a base's front where the units attacking it stand, and the places on
// it that are still free.
//
// A base is reached by height alone, anywhere along its front, and an attacker stops where it
// first comes within reach, so the attackers of a base stand side by side on one line at the edge
// of their reach. The units behind that line are out of reach and cannot pass it: they must walk
// along it to a place where a body still fits. The places looked at are the unit's own column and
// the places just beside each unit already on the line, so that the line fills without gaps.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class NavAgent;
class NavField;
}  // namespace engine

namespace game {

class BaseFront {
public:
    /// The front of the base at `base` for a unit of reach `reach` coming from `from`.
    BaseFront(engine::NavField& field, engine::Vector3 base, float reach, engine::Vector3 from);

    /// The x of the free place nearest to `x` where a body of `radius` fits on the line without
    /// touching any agent but `self`; none when the whole front is held.
    std::optional<float> NearestFreePlace(float x, float radius, const engine::NavAgent* self) const;

private:
    bool Held(float x, float radius, const engine::NavAgent* self) const;

    engine::NavField& _field;
    float _lineY;
};

}  // namespace game
