/*
 * Takes absolute values per component, moves objects by passing their position through a vector
 * helper, and remaps 0..1 to -1..1. The Transform calls all end in DoUpdateTransformPosition,
 * which reads the position, hands a copy to a plain function pointer and writes the result back
 * with one SetPosition. No state is kept between calls.
 */
#include "game/util/Maths.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Transform;
using engine::Vector3;

Vector3 Maths::Absolute(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
Vector3 Maths::AbsoluteX(Vector3 v) { return {std::abs(v.x), v.y, v.z}; }
Vector3 Maths::AbsoluteY(Vector3 v) { return {v.x, std::abs(v.y), v.z}; }
Vector3 Maths::AbsoluteZ(Vector3 v) { return {v.x, v.y, std::abs(v.z)}; }
Vector3 Maths::AbsoluteXY(Vector3 v) { return {std::abs(v.x), std::abs(v.y), v.z}; }
Vector3 Maths::AbsoluteYZ(Vector3 v) { return {v.x, std::abs(v.y), std::abs(v.z)}; }
Vector3 Maths::AbsoluteXZ(Vector3 v) { return {std::abs(v.x), v.y, std::abs(v.z)}; }

Transform& Maths::DoUpdateTransformPosition(Transform& trs, Delegate_Vector3 f) {
    trs.SetPosition(f(trs.position()));
    return trs;
}
Transform& Maths::DoUpdateTransformPosition(Transform& trs, Delegate_Vector3_Vector3 f, Vector3 w) {
    trs.SetPosition(f(trs.position(), w));
    return trs;
}
Transform& Maths::DoUpdateTransformPosition(Transform& trs, Delegate_Vector3_Float f, float a) {
    trs.SetPosition(f(trs.position(), a));
    return trs;
}

Transform& Maths::OffsetPosition(Transform& trs, Vector3 offset) {
    // The cast names the Offset overload that adds a vector; the float form below picks the one
    // that adds the same amount to all three components.
    return DoUpdateTransformPosition(trs, static_cast<Delegate_Vector3_Vector3>(Offset), offset);
}
Transform& Maths::OffsetPosition(Transform& trs, float f) {
    return DoUpdateTransformPosition(trs, static_cast<Delegate_Vector3_Float>(Offset), f);
}
Transform& Maths::OffsetPositionX(Transform& trs, float x) { return DoUpdateTransformPosition(trs, OffsetX, x); }
Transform& Maths::OffsetPositionY(Transform& trs, float y) { return DoUpdateTransformPosition(trs, OffsetY, y); }
Transform& Maths::OffsetPositionZ(Transform& trs, float z) { return DoUpdateTransformPosition(trs, OffsetZ, z); }
Transform& Maths::InvertPositionX(Transform& trs) { return DoUpdateTransformPosition(trs, InvertX); }

float Maths::ZeroOneRangeToMinusOneOneRange(float value01) {
    // NaN fails this test too and takes the error path. In range, 0 gives -1, 0.25 gives -0.5 and
    // 1 gives 1. The 0 returned after an error is also the result for 0.5, so the value alone does
    // not reveal a bad input.
    if (value01 >= 0.0f && value01 <= 1.0f) return 2.0f * value01 - 1.0f;
    engine::Log::Error(fmt::format("Value {} should be between 0 and 1.", value01));
    return 0.0f;
}

}  // namespace game
