#pragma once
// BouncingObject: an endless pulse of the object's scale between two sizes, a triangle wave on the
// unscaled time since start, so that every object of one speed pulses in step (a badge, a control
// that asks to be pressed).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BouncingObject : public engine::Component {
public:
    engine::Vector3 minScale{1, 1, 1};
    engine::Vector3 maxScale{2, 2, 2};
    /// One full pulse takes 2 / bounceSpeed seconds.
    float bounceSpeed = 1.0f;

    /// The blend between the two scales at `time` seconds: 0, rising to 1 at time 1 / speed, back
    /// to 0 at 2 / speed.
    static float Blend(float time, float speed);
    float scaleLerp() const { return _scaleLerp; }

    void OnUpdate() override;

private:
    float _scaleLerp = 0.0f;
};

}  // namespace game
