#include "engine/nav/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavField.h"

namespace engine {
namespace {
// Only the relative order of serials matters, so a second identical run in the same process
// (larger serials, same order) steps its agents exactly as the first did.
std::uint64_t g_nextSerial = 0;
}  // namespace

NavAgent::NavAgent() : _serial(g_nextSerial++) {}

void NavAgent::SetDestination(Vector3 target) {
    _destination = target;
    _hasDestination = true;
}

void NavAgent::ResetPath() {
    _hasDestination = false;
    _velocity = Vector3::Zero();
}

void NavAgent::Warp(Vector3 position) {
    transform().SetPosition(position);
    _velocity = Vector3::Zero();
    if (_field) _field->MarkMoved();
}

float NavAgent::remainingDistance() const {
    if (!_hasDestination) return 0;
    Vector3 here = transform().position();
    Vector2 target = _field ? _field->SteeringTarget(_destination, radius) : Vector2{_destination.x, _destination.y};
    return (target - Vector2{here.x, here.y}).Magnitude();
}

void NavAgent::OnEnable() {
    if (NavField* field = NavField::FindActive(gameObject().world())) field->Register(*this);
}

void NavAgent::OnDisable() {
    if (_field) _field->Unregister(*this);
    ResetPath();
}

}  // namespace engine
