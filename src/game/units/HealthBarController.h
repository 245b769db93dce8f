#pragma once
// HealthBarController: the floating health bar above a unit, a child object of the unit. It holds
// the unit's current health as a number and as a fill (current over maximum, kept within 0..1).
// The bar never works out its own fill or text: the unit gives them, in Init and TakeHit. Each
// frame, after every update, it turns to face the main camera.
//
// Whether the bar shows is its object's active flag (visible()); the drawing reads the rest. The
// fill and the number are kept here rather than on interface parts of their own: a battle holds
// thousands of bars, and only a base shows its number (through `hpText`).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class HealthBarController : public engine::Component {
public:
    /// The label that shows the health in decimal, on a base (which shows it); none on a fighter.
    engine::Ref<engine::Text> hpText;

    /// Shows `fill` (current over maximum health, kept within 0 to 1, NaN as 0) and `health`, in
    /// decimal, on the label when there is one.
    void ShowHealth(float fill, int health);
    /// The fill shown (1 until the first ShowHealth).
    float fillAmount() const { return _fill; }
    /// The health shown, in decimal (empty until the first ShowHealth).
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

    float _fill = 1.0f;
    int _health = 0;
    bool _healthShown = false;
};

}  // namespace game
