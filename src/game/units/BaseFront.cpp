#include "game/units/BaseFront.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavField.h"

namespace game {

namespace {
// Bodies beside one another touch; a hair more keeps a place beside a unit from counting as held
// by that unit through rounding.
constexpr float kBeside = 1.001f;
}  // namespace

BaseFront::BaseFront(engine::NavField& field, engine::Vector3 base, float reach, engine::Vector3 from)
    : _field(field), _lineY(base.y + (from.y < base.y ? -reach : reach)) {}

bool BaseFront::Held(float x, float radius, const engine::NavAgent* self) const {
    for (const engine::NavAgent* other : _field.AgentsInRadius({x, _lineY, 0.0f}, 2.0f * radius))
        if (other != self) return true;
    return false;
}

std::optional<float> BaseFront::NearestFreePlace(float x, float radius, const engine::NavAgent* self) const {
    const engine::NavRect& walkable = _field.settings().walkable;
    std::vector<float> places{x};
    for (const engine::NavAgent* other : _field.AgentsInRadius({x, _lineY, 0.0f}, walkable.width)) {
        const engine::Vector3 at = other->transform().position();
        if (other == self || std::fabs(at.y - _lineY) >= radius) continue;  // not on the line
        const float beside = (other->radius + radius) * kBeside;
        places.push_back(at.x - beside);
        places.push_back(at.x + beside);
    }
    // Nearest first; of two as near, the one to the right (every unit decides alike).
    std::stable_sort(places.begin(), places.end(), [x](float a, float b) {
        const float da = std::fabs(a - x), db = std::fabs(b - x);
        return da != db ? da < db : a > b;
    });
    for (float place : places) {
        if (place < walkable.x + radius || place > walkable.x + walkable.width - radius) continue;
        if (!Held(place, radius, self)) return place;
    }
    return std::nullopt;
}

}  // namespace game
