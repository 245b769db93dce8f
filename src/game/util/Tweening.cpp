/*
 * Builds a curve from an object's current position to a target and hands it to the engine's
 * tweens, which move the object along it. The arch form gets its control points from
 * CurvedPathSegments, which depends only on its arguments; the Catmull-Rom form needs just three
 * points. The start is read once, at the call, so later changes to the object's position do not
 * reshape the path.
 */
#include "game/util/Tweening.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::BezierSegment;
using engine::Path;
using engine::Vector3;

namespace {
// Below this distance the direction of flight is taken as none.
constexpr float kMinimumDistance = 0.00001f;
}  // namespace

std::array<BezierSegment, 2> Tweening::CurvedPathSegments(Vector3 start, Vector3 target, Vector3 upDirection) {
    const Vector3 delta = target - start;
    const float distance = delta.Magnitude();
    const Vector3 middle = start + delta * 0.5f;
    // upDirection is used at its given length: over a distance of 100 a unit vector lifts the apex
    // by 7, one of length 2 by 14.
    const Vector3 apex = middle + upDirection * (distance * kApexHeight);
    // Guards the division when start and target practically coincide; both handles then fall on
    // the apex.
    const Vector3 direction = distance > kMinimumDistance ? delta / distance : Vector3::Zero();
    // The handles around the apex lie along the flight, so the arch passes over its top smoothly.
    return {BezierSegment{start, start, apex - direction * kApexHandle, apex},
            BezierSegment{apex, apex + direction * kApexHandle, target, target}};
}

engine::Tween& Tweening::DOCurvedPath(engine::Transform& transform, Vector3 targetPosition, Vector3 upDirection,
                                      float duration) {
    auto segments = CurvedPathSegments(transform.position(), targetPosition, upDirection);
    Path path = Path::CubicBezier({segments[0], segments[1]}, kBezierSubdivisions);
    return engine::Engine::Current().tweens().MovePath(transform, std::move(path), duration);
}

engine::Tween& Tweening::DOCurvedPathCatmullRom(engine::Transform& transform, Vector3 targetPosition, float duration,
                                                Vector3 middlePositionBias) {
    const Vector3 start = transform.position();
    // The bias is added as is, not scaled by the distance as the arch's apex is.
    const Vector3 middle = start + (targetPosition - start) * 0.5f + middlePositionBias;
    Path path = Path::CatmullRom({start, middle, targetPosition}, kCatmullRomSubdivisions);
    return engine::Engine::Current().tweens().MovePath(transform, std::move(path), duration);
}

}  // namespace game
