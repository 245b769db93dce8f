#pragma once
// MouseFollow: an interface marker that follows the pointer (the finger on a touch screen) and
// pulses at each press: down to 0.8 for 0.1 s, back to 1 over 0.05 s. With onlyAppearOnClick it is
// hidden except for that flash; before the first press it shows at its authored scale.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class MouseFollow : public engine::Component {
public:
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.05f;

    bool onlyAppearOnClick = false;

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace game
