#pragma once
// A colour channel from 0..1 as the byte a picture holds (out-of-range values clamped).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline std::uint8_t ColorByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v > 0 ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine
