#pragma once
// A colour channel from 0..1 as the byte a picture holds (out-of-range values clamped).
#include <algorithm>
#include <cstdint>

namespace engine {

inline std::uint8_t ColorByte(float v) {
    // Rounded half away from zero, as std::lround would: adding the half in double is exact for
    // every float in 0..255, and truncating the non-negative sum rounds it.
    const float scaled = std::clamp(v > 0 ? v : 0.0f, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

}  // namespace engine
