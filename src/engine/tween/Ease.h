#pragma once
// Eases: how a tween's progress (elapsed over duration, 0 to 1) becomes the blend it applies.
// Every ease maps 0 to 0 and 1 to 1; the back eases overshoot in between.
#include <functional>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
                  InSine, OutSine, InOutSine, InBack, OutBack };

/// An authored ease: progress 0..1 in, blend out (an animation curve, for one).
using EaseCurve = std::function<float(float)>;

/// The eased value of progress t, clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

}  // namespace engine
