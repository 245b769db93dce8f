#include "game/units/UnitMotionLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/units/AttackAnimBehaviour.h"
#include "game/units/UnitAttackerController.h"

namespace game {

using engine::Vector3;

namespace {
// Slower than this the unit stands rather than walks.
constexpr float kWalkingSpeed = 0.2f;
}  // namespace

// The heights are kept in a small table, a walker's n-th step in slot n (so that walkers at about
// the same stage of their walk read neighbouring slots), each with the exact bits of the seconds it
// was worked out for: a hit gives what the sine gave for those very bits, a miss works it out and
// takes the slot. A slot's zero bits stand for 0 seconds, whose height is indeed 0, so the table
// needs no marks of its own. One table per thread, as each engine runs on one thread.
float UnitMotionLook::BobHeight(float walked, std::uint16_t step) {
    struct Slot {
        std::uint32_t walked;
        float height;
    };
    static constexpr unsigned kSlots = 4096;
    static thread_local std::array<Slot, kSlots> slots{};
    std::uint32_t bits;
    std::memcpy(&bits, &walked, sizeof bits);
    Slot& slot = slots[step % kSlots];
    if (slot.walked != bits) {
        slot.walked = bits;
        slot.height = kBobHeight * std::fabs(std::sin(walked * kStepsPerSecond * std::numbers::pi_v<float>));
    }
    return slot.height;
}

void UnitMotionLook::OnLateUpdate() {
    // Each look through a reference checks that its target lives: look once (nothing here
    // destroys either).
    UnitAttackerController* const self = unit.get();
    engine::GameObject* const body = visual.get();
    if (!self || !body) return;
    const float dt = engine::Time::deltaTime();
    if (!_restKnown) {
        _visualRest = body->transform().localPosition();
        _restKnown = true;
    }

    // A rise in health is a new life from the pool: nothing to show, only to remember.
    const int health = self->healthAmount();
    if (_healthKnown && health < _lastHealth) ShowHit(_lastHealth - health);
    _lastHealth = health;
    _healthKnown = true;
    // While game time stands still (a pause) the unit's look stands still with it: a walker keeps
    // its step instead of dropping to its rest pose because its agent reports no speed.
    if (dt <= 0.0f) return;
    if (!(_numberAge < 0)) FloatNumber(dt);  // most frames show no number

    const bool blown = BlowStruck(*self);
    if (blown && !_blown) _lungeLeft = kLungeSeconds;
    _blown = blown;

    // The unit stands under the battlefield's carrier: its local x and z are the screen's x and y.
    Vector3 offset;
    const engine::NavAgent* const agent = self->agent.get();
    const bool walking = self->state != UnitState::Dead && agent && agent->velocity().Magnitude() > kWalkingSpeed;
    if (walking) {
        _walked += dt;
        ++_steps;
        offset.z += BobHeight(_walked, _steps);
    }
    const bool lunging = _lungeLeft > 0;
    if (lunging) {
        _lungeLeft -= dt;
        if (self->currentTarget) {
            Vector3 toward = self->currentTarget->transform().position() - self->transform().position();
            toward.z = 0;
            const float length = toward.Magnitude();
            // Out and back: the farthest halfway through the lunge.
            const float reach = kLungeDistance * std::sin(std::max(0.0f, _lungeLeft) / kLungeSeconds * std::numbers::pi_v<float>);
            if (length > 0) offset += Vector3{toward.x / length, 0.0f, toward.y / length} * reach;
        }
    }
    Place(*body, offset, !walking && !lunging);  // neither adds anything to a rest's zero offset
}

void UnitMotionLook::Place(engine::GameObject& body, Vector3 offset, bool atRest) {
    // Only this look moves the body's drawing, so while it stays at rest (a unit that stands and
    // fights between its blows) the body's transform, far off on the heap, need not be touched.
    if (atRest && _placedAtRest) return;
    body.transform().SetLocalPosition(_visualRest + offset);
    _placedAtRest = atRest;
}

bool UnitMotionLook::BlowStruck(const UnitAttackerController& self) {
    if (_watching) return _attacked;  // reads only this look's own memory
    AttackAnimBehaviour* const attack = self.attackBehaviour;
    if (!attack) return false;  // looked for again next frame: the unit has not been set up yet
    attack->watcher = engine::Ref<UnitMotionLook>(this);
    _attacked = attack->attacked;
    _watching = true;
    return _attacked;
}

void UnitMotionLook::ShowHit(int damage) {
    if (damage <= 0) return;
    if (spark) spark->Play();
    if (!number) return;
    number->text = std::to_string(damage);
    number->SetEnabled(true);
    _numberAge = 0;
}

void UnitMotionLook::FloatNumber(float deltaTime) {
    if (!number) return;
    _numberAge += deltaTime;
    if (_numberAge >= kNumberSeconds) {
        number->SetEnabled(false);
        _numberAge = -1;
        return;
    }
    const float t = _numberAge / kNumberSeconds;
    number->shift = numberStart + Vector3{0.0f, 0.0f, kNumberRise * t};
    number->color.a = 1.0f - t * t;
}

}  // namespace game
