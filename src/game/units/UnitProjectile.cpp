#include "game/units/UnitProjectile.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/units/UnitController.h"

namespace game {

using engine::Vector3;

void UnitProjectile::Init(engine::Ref<IUnitController> dest, int damage) {
    damageAmount = damage;
    destination = dest.As<UnitController>();
}

void UnitProjectile::OnUpdate() {
    UnitController* target = destination.get();
    if (!target) {
        engine::Destroy(gameObject());
        return;
    }
    const Vector3 here = transform().position();
    const Vector3 toTarget = target->transform().position() - here;
    const float distance = toTarget.Magnitude();
    if (distance > kHitDistance) {
        // Homes on the target's current position. A step never passes the target: an arrow that
        // overshot by more than the hit distance would swing about it for ever on a long frame.
        if (distance > 1e-5f) {
            float step = speed * engine::Time::deltaTime();
            if (step > distance) step = distance;
            transform().SetPosition(here + toTarget / distance * step);
        }
        return;
    }
    target->TakeHit(damageAmount);
    engine::Destroy(gameObject());
}

}  // namespace game
