#pragma once
// Tweening: curved flights. DOCurvedPath flies an object to a target along an arch (two cubic
// Bezier segments through an apex pushed out along an up direction, walked at even speed); the
// Catmull-Rom form flies through a shifted midpoint. Both return the tween for the caller's options
// (ease, completion); neither sets an ease, so the tween's default one applies.
#include <array>

#include "engine/core/Math.h"
#include "engine/tween/Path.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace game {

class Tweening {
public:
    /// How far the apex lies from the midpoint, as a share of the distance (times the up direction).
    static constexpr float kApexHeight = 0.07f;
    /// How far the control points around the apex lie along the direction of flight.
    static constexpr float kApexHandle = 10.0f;
    static constexpr int kBezierSubdivisions = 10;
    static constexpr int kCatmullRomSubdivisions = 5;

    static engine::Tween& DOCurvedPath(engine::Transform& transform, engine::Vector3 targetPosition,
                                       engine::Vector3 upDirection, float duration);
    static engine::Tween& DOCurvedPathCatmullRom(engine::Transform& transform, engine::Vector3 targetPosition,
                                                 float duration, engine::Vector3 middlePositionBias);

    /// The two segments of the arch from `start` to `target`: start, start, apex - d x 10, apex;
    /// then apex, apex + d x 10, target, target, with d the unit direction of flight (zero when the
    /// two points coincide).
    static std::array<engine::BezierSegment, 2> CurvedPathSegments(engine::Vector3 start, engine::Vector3 target,
                                                                   engine::Vector3 upDirection);
};

}  // namespace game
