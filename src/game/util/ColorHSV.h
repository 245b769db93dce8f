#pragma once
// ColorHSV: colours as hue, saturation and value (each 0..1 for a colour in range), for the
// greyed look of a world die: same hue and saturation, a lower value.
#include "engine/core/Math.h"

namespace game {

struct HSV {
    float h = 0, s = 0, v = 0;
};

class ColorHSV {
public:
    static HSV RGBToHSV(engine::Color color);
    /// An opaque colour; with `hdr`, a value above 1 gives components above 1 instead of clamping.
    static engine::Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

}  // namespace game
