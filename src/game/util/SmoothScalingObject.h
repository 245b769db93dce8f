#pragma once
// SmoothScalingObject: an endless, eased pulse of the object's scale between two sizes. Each object
// keeps its own position in the pulse, so objects started at different moments pulse out of step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class SmoothScalingObject : public engine::Component {
public:
    engine::Vector3 minScale{1, 1, 1};
    engine::Vector3 maxScale{2, 2, 2};
    /// One way takes 1 / scaleSpeed seconds of unscaled time.
    float scaleSpeed = 1.0f;

    /// 3t² - 2t³, with t clamped to 0 to 1.
    static float SmoothStep(float t);
    /// Runs t on by `unscaledDelta` and places the scale.
    void Step(float unscaledDelta);
    float t() const { return _t; }

    void OnUpdate() override;

private:
    float _t = 0.0f;
    bool isScalingUp = true;
};

}  // namespace game
