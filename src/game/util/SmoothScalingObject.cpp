/*
 * Moves a value back and forth between 0 and 1 and eases it into a scale.
 */
#include "game/util/SmoothScalingObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

float SmoothScalingObject::SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 3 * t * t - 2 * t * t * t;
}

void SmoothScalingObject::Step(float unscaledDelta) {
    const float step = unscaledDelta * scaleSpeed;
    if (isScalingUp) {
        _t += step;
        // Overshoot is dropped at either end: from 0.9, a step of 0.3 gives 1, not 0.8.
        if (_t >= 1) {
            _t = 1;
            isScalingUp = false;
        }
    } else {
        _t -= step;
        if (_t <= 0) {
            _t = 0;
            isScalingUp = true;
        }
    }
    // At _t = 0.25 the eased share is 0.1875 - 0.03125 = 0.15625.
    transform().SetLocalScale(minScale + (maxScale - minScale) * SmoothStep(_t));
}

void SmoothScalingObject::OnUpdate() { Step(engine::Time::unscaledDeltaTime()); }

}  // namespace game
