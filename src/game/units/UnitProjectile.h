#pragma once
// UnitProjectile: the archer's arrow. It homes on its destination at `speed`, and hits it once it is
// 0.5 or closer. It holds the destination through a Ref: once the target's object is destroyed the
// arrow vanishes without a hit. A target that died or went back to the pool still exists, so the
// arrow flies on and hits it there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class IUnitController;
class UnitController;

class UnitProjectile : public engine::Component {
public:
    /// Distance at which the arrow hits.
    static constexpr float kHitDistance = 0.5f;

    int damageAmount = 0;
    engine::Ref<UnitController> destination;
    /// World units per second.
    float speed = 10;

    void Init(engine::Ref<IUnitController> dest, int damage);
    void OnUpdate() override;
};

}  // namespace game
