#pragma once
// Maths: pure helpers on vectors. Each takes a vector and returns a changed copy; the groups
// replace, offset, multiply, absolute, invert and swap also come in a Ref form (same name with the
// prefix Ref) that changes a vector variable in place. The Ref forms are all built on four
// apply-in-place operations, Ref_Vector3*, which store f(v, ...) back into v.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

struct Vector2Int {
    int x = 0, y = 0;
    friend bool operator==(Vector2Int, Vector2Int) = default;
};
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    friend bool operator==(Vector3Int, Vector3Int) = default;
};

class Maths {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Delegate_Vector3 = Vector3 (*)(Vector3);
    using Delegate_Vector3_Vector3 = Vector3 (*)(Vector3, Vector3);
    using Delegate_Vector3_Float = Vector3 (*)(Vector3, float);
    using Delegate_Vector3_Float_Float = Vector3 (*)(Vector3, float, float);

    // Apply in place: v = f(v, ...).
    static void Ref_Vector3(Vector3& v, Delegate_Vector3 f) { v = f(v); }
    static void Ref_Vector3_Vector3(Vector3& v, Vector3 w, Delegate_Vector3_Vector3 f) { v = f(v, w); }
    static void Ref_Vector3_Float(Vector3& v, float a, Delegate_Vector3_Float f) { v = f(v, a); }
    static void Ref_Vector3_Float_Float(Vector3& v, float a, float b, Delegate_Vector3_Float_Float f) { v = f(v, a, b); }

    // Conversions: every component is the argument.
    static Vector2 ToVector2(float f) { return {f, f}; }
    static Vector3 ToVector3(float f) { return {f, f, f}; }
    static Vector2Int ToVector2Int(int i) { return {i, i}; }
    static Vector3Int ToVector3Int(int i) { return {i, i, i}; }

    // Replace: the named components take the given values.
    static Vector3 ReplaceX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 ReplaceY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 ReplaceZ(Vector3 v, float z) { return {v.x, v.y, z}; }
    static Vector3 ReplaceXY(Vector3 v, float x, float y) { return {x, y, v.z}; }
    static Vector3 ReplaceYZ(Vector3 v, float y, float z) { return {v.x, y, z}; }
    static Vector3 ReplaceXZ(Vector3 v, float x, float z) { return {x, v.y, z}; }
    static void RefReplaceX(Vector3& v, float x) { Ref_Vector3_Float(v, x, ReplaceX); }
    static void RefReplaceY(Vector3& v, float y) { Ref_Vector3_Float(v, y, ReplaceY); }
    static void RefReplaceZ(Vector3& v, float z) { Ref_Vector3_Float(v, z, ReplaceZ); }
    static void RefReplaceXY(Vector3& v, float x, float y) { Ref_Vector3_Float_Float(v, x, y, ReplaceXY); }
    static void RefReplaceYZ(Vector3& v, float y, float z) { Ref_Vector3_Float_Float(v, y, z, ReplaceYZ); }
    static void RefReplaceXZ(Vector3& v, float x, float z) { Ref_Vector3_Float_Float(v, x, z, ReplaceXZ); }

    // Offset: add to every component, add a vector, or add to the named components.
    static Vector3 Offset(Vector3 v, float f) { return {v.x + f, v.y + f, v.z + f}; }
    static Vector3 Offset(Vector3 v, Vector3 offset) { return v + offset; }
    static Vector3 OffsetX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Vector3 OffsetY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Vector3 OffsetZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static Vector3 OffsetXY(Vector3 v, float x, float y) { return {v.x + x, v.y + y, v.z}; }
    static Vector3 OffsetYZ(Vector3 v, float y, float z) { return {v.x, v.y + y, v.z + z}; }
    static Vector3 OffsetXZ(Vector3 v, float x, float z) { return {v.x + x, v.y, v.z + z}; }
    static void RefOffset(Vector3& v, float f) { Ref_Vector3_Float(v, f, Offset); }
    static void RefOffset(Vector3& v, Vector3 offset) { Ref_Vector3_Vector3(v, offset, Offset); }
    static void RefOffsetX(Vector3& v, float x) { Ref_Vector3_Float(v, x, OffsetX); }
    static void RefOffsetY(Vector3& v, float y) { Ref_Vector3_Float(v, y, OffsetY); }
    static void RefOffsetZ(Vector3& v, float z) { Ref_Vector3_Float(v, z, OffsetZ); }
    static void RefOffsetXY(Vector3& v, float x, float y) { Ref_Vector3_Float_Float(v, x, y, OffsetXY); }
    static void RefOffsetYZ(Vector3& v, float y, float z) { Ref_Vector3_Float_Float(v, y, z, OffsetYZ); }
    static void RefOffsetXZ(Vector3& v, float x, float z) { Ref_Vector3_Float_Float(v, x, z, OffsetXZ); }

    // Multiply: scale every component, multiply component-wise, or scale the named component.
    static Vector3 Multiply(Vector3 v, float f) { return v * f; }
    static Vector3 Multiply(Vector3 v, Vector3 other) { return Vector3::Scale(v, other); }
    static Vector3 MultiplyX(Vector3 v, float x) { return {v.x * x, v.y, v.z}; }
    static Vector3 MultiplyY(Vector3 v, float y) { return {v.x, v.y * y, v.z}; }
    static Vector3 MultiplyZ(Vector3 v, float z) { return {v.x, v.y, v.z * z}; }
    static void RefMultiply(Vector3& v, float f) { Ref_Vector3_Float(v, f, Multiply); }
    static void RefMultiply(Vector3& v, Vector3 other) { Ref_Vector3_Vector3(v, other, Multiply); }
    static void RefMultiplyX(Vector3& v, float x) { Ref_Vector3_Float(v, x, MultiplyX); }
    static void RefMultiplyY(Vector3& v, float y) { Ref_Vector3_Float(v, y, MultiplyY); }
    static void RefMultiplyZ(Vector3& v, float z) { Ref_Vector3_Float(v, z, MultiplyZ); }

    // Absolute value of all or of the named components.
    static Vector3 Absolute(Vector3 v);
    static Vector3 AbsoluteX(Vector3 v);
    static Vector3 AbsoluteY(Vector3 v);
    static Vector3 AbsoluteZ(Vector3 v);
    static Vector3 AbsoluteXY(Vector3 v);
    static Vector3 AbsoluteYZ(Vector3 v);
    static Vector3 AbsoluteXZ(Vector3 v);
    static void RefAbsolute(Vector3& v) { Ref_Vector3(v, Absolute); }
    static void RefAbsoluteX(Vector3& v) { Ref_Vector3(v, AbsoluteX); }
    static void RefAbsoluteY(Vector3& v) { Ref_Vector3(v, AbsoluteY); }
    static void RefAbsoluteZ(Vector3& v) { Ref_Vector3(v, AbsoluteZ); }
    static void RefAbsoluteXY(Vector3& v) { Ref_Vector3(v, AbsoluteXY); }
    static void RefAbsoluteYZ(Vector3& v) { Ref_Vector3(v, AbsoluteYZ); }
    static void RefAbsoluteXZ(Vector3& v) { Ref_Vector3(v, AbsoluteXZ); }

    // Invert: negate all or the named component.
    static Vector3 Invert(Vector3 v) { return -v; }
    static Vector3 InvertX(Vector3 v) { return {-v.x, v.y, v.z}; }
    static Vector3 InvertY(Vector3 v) { return {v.x, -v.y, v.z}; }
    static Vector3 InvertZ(Vector3 v) { return {v.x, v.y, -v.z}; }
    static void RefInvert(Vector3& v) { Ref_Vector3(v, Invert); }
    static void RefInvertX(Vector3& v) { Ref_Vector3(v, InvertX); }
    static void RefInvertY(Vector3& v) { Ref_Vector3(v, InvertY); }
    static void RefInvertZ(Vector3& v) { Ref_Vector3(v, InvertZ); }

    // Swap: exchange the two named components.
    static Vector3 SwapXY(Vector3 v) { return {v.y, v.x, v.z}; }
    static Vector3 SwapYZ(Vector3 v) { return {v.x, v.z, v.y}; }
    static Vector3 SwapXZ(Vector3 v) { return {v.z, v.y, v.x}; }
    static void RefSwapXY(Vector3& v) { Ref_Vector3(v, SwapXY); }
    static void RefSwapYZ(Vector3& v) { Ref_Vector3(v, SwapYZ); }
    static void RefSwapXZ(Vector3& v) { Ref_Vector3(v, SwapXZ); }

    // Object position: apply a helper to the object's world position; the same object is returned.
    static engine::Transform& DoUpdateTransformPosition(engine::Transform& trs, Delegate_Vector3 f);
    static engine::Transform& DoUpdateTransformPosition(engine::Transform& trs, Delegate_Vector3_Vector3 f, Vector3 w);
    static engine::Transform& DoUpdateTransformPosition(engine::Transform& trs, Delegate_Vector3_Float f, float a);
    static engine::Transform& OffsetPosition(engine::Transform& trs, Vector3 offset);
    static engine::Transform& OffsetPosition(engine::Transform& trs, float f);
    static engine::Transform& OffsetPositionX(engine::Transform& trs, float x);
    static engine::Transform& OffsetPositionY(engine::Transform& trs, float y);
    static engine::Transform& OffsetPositionZ(engine::Transform& trs, float z);
    static engine::Transform& InvertPositionX(engine::Transform& trs);

    /// 2 x value01 - 1 for a value in 0..1; any other value logs "Value {value} should be between 0
    /// and 1." and gives 0.
    static float ZeroOneRangeToMinusOneOneRange(float value01);
};

}  // namespace game
