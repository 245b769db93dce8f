#pragma once
// HealthBarController: the floating health bar above a unit, a child object of the unit. It shows
// the unit's current health as a number (`hpText`) and as a filled image (`_hpImage`, current over
// maximum, clamped to 0..1 by the image). The bar never writes its own fill or text: the unit does,
// in Init and TakeHit. Each frame, after every update, it turns to face the main camera.
//
// Whether the bar shows is its object's active flag (visible()); the drawing reads the rest.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class HealthBarController : public engine::Component {
public:
    /// Shows the current health in decimal.
    engine::Ref<engine::Text> hpText;
    /// Shows current health over maximum health.
    engine::Ref<engine::Image> _hpImage;

    /// Fill shown by the image (1 when there is none).
    float fillAmount() const;
    /// Text of the label (empty when there is none).
    std::string text() const;
    /// The bar's object is shown.
    bool visible() const;

    void OnLateUpdate() override;

private:
    // The rotation set on the last frame and the camera and bar positions it was worked out from.
    // While there is none, the rotation is all zero bits, which no rotation worked out is (they
    // have a length of one): a flag of its own would cost every bar of a battle a word more.
    static constexpr engine::Quaternion kNotFaced{0, 0, 0, 0};
    bool faced() const;

    engine::Quaternion _facing = kNotFaced;
    engine::Vector3 _facedFrom, _facedAt;
};

}  // namespace game
