#pragma once
// Image: a picture on the interface, tinted by its colour. A filled image shows only the part given
// by its fill amount (progress bars, recharge dials), growing along its fill method.
#include <cstdint>

#include "engine/core/InternedName.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One byte each: the two fit beside the fill amount, and every unit's health bar has an image.
enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    /// The sprite's name in the content; empty draws a plain rectangle of the colour.
    /// Interned: sprites come from a bounded set of authored names, and many images share each.
    InternedName sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    /// The shown fraction, 0 to 1.
    float fillAmount() const { return _fillAmount; }
    /// Kept within 0 to 1 (a recharge that overshoots by a frame shows full, not more); NaN is 0.
    void SetFillAmount(float amount) { _fillAmount = amount >= 1.0f ? 1.0f : (amount > 0.0f ? amount : 0.0f); }

private:
    float _fillAmount = 1.0f;
};

}  // namespace engine
