/*
 * Converts between RGB and HSV by sixths of the colour wheel. Hue is a fraction of a full turn in
 * both directions, so one result can feed the other; alpha is dropped and comes back as 1.
 */
#include "game/util/ColorHSV.h"

#include <algorithm>
#include <cmath>

namespace game {

HSV ColorHSV::RGBToHSV(engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float chroma = max - min;
    HSV hsv;
    hsv.v = max;
    hsv.s = max > 0.0f ? chroma / max : 0.0f;
    if (chroma <= 0.0f) return hsv;  // a grey has no hue
    float h;
    if (max == c.r)
        h = (c.g - c.b) / chroma;
    else if (max == c.g)
        h = 2.0f + (c.b - c.r) / chroma;
    else
        h = 4.0f + (c.r - c.g) / chroma;
    // Reds leaning to blue come out negative and wrap: (1, 0, 0.5) gives -0.5 / 6, then about
    // 0.917.
    h /= 6.0f;
    hsv.h = h < 0.0f ? h + 1.0f : h;
    return hsv;
}

engine::Color ColorHSV::HSVToRGB(float h, float s, float v, bool hdr) {
    if (!hdr) {
        s = std::clamp(s, 0.0f, 1.0f);
        v = std::clamp(v, 0.0f, 1.0f);
    }
    h -= std::floor(h);  // hue wraps round the colour wheel
    const float sector = h * 6.0f;
    // A tiny negative hue can round to exactly 1 above, making sector 6; the remainder brings that
    // back to case 0.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

}  // namespace game
