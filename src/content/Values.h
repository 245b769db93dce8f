#pragma once
// Small value shapes that many content files share: points, sizes and colours as JSON arrays.
#include "content/Json.h"
#include "engine/core/Math.h"

namespace content {

/// [x, y], each from `min` to `max`.
engine::Vector2 ReadVector2(const Node& node, float min, float max);
/// [x, y, z], each from `min` to `max`.
engine::Vector3 ReadVector3(const Node& node, float min, float max);
/// [r, g, b] or [r, g, b, a], each from 0 to 1; alpha 1 when left out.
engine::Color ReadColor(const Node& node);

}  // namespace content
