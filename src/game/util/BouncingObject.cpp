/*
 * Each update derives the scale afresh from the clock, so no phase is carried from frame to frame.
 */
#include "game/util/BouncingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

float BouncingObject::Blend(float time, float speed) {
    const float x = time * speed;
    // Wraps x into 0..2: x = 2.5 gives u = 0.5 and a blend of 0.5.
    const float u = std::clamp(x - std::floor(x * 0.5f) * 2.0f, 0.0f, 2.0f);
    return 1.0f - std::fabs(u - 1.0f);
}

void BouncingObject::OnUpdate() {
    _scaleLerp = Blend(engine::Time::unscaledTime(), bounceSpeed);
    transform().SetLocalScale(minScale + (maxScale - minScale) * std::clamp(_scaleLerp, 0.0f, 1.0f));
}

}  // namespace game
