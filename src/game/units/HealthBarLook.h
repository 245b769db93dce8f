#pragma once
// HealthBarLook: draws a unit's health bar in the world as two bars, a dark back and a fill that
// shrinks towards the left as the unit loses health. It sits on the bar's object beside the
// HealthBarController and mirrors its fill each frame, after every update; the fill turns from
// green to red as it empties, so a hurt unit shows at a glance. Most bars stay full for the whole
// battle: the fill is set again only when the amount or the size changes (the colours and the
// fill's shape are the bar's look, chosen when it is built).
// Never: changes the health or the controller's fill; shows anything the bar's object hides.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldText.h"

namespace game {

class HealthBarController;

class HealthBarLook : public engine::Component {
public:
    /// Full width and height of the bar, in world units.
    engine::Vector2 size{1.4f, 0.25f};
    engine::Ref<HealthBarController> bar;
    /// The fill's shape, shifted on this object to keep its left end in place (shown only while
    /// there is health to show).
    engine::Ref<engine::ShapeRenderer> fill;
    /// The health as a number over the bar, when the unit shows it (the bases do).
    engine::Ref<engine::WorldText> number;
    /// The fill's colours at full, half and no health; it blends between them.
    struct Colors {
        engine::Color full, half, empty;
    };
    /// Shared by the bars of a battle, which all show alike; none: every colour the default one.
    std::shared_ptr<const Colors> colors;

    /// The fill's colour at `amount` (0..1) of full health.
    engine::Color FillColor(float amount) const;

    void OnLateUpdate() override;

private:
    void ShowFill(engine::ShapeRenderer& shape, float amount);

    // What the fill was last set to show (nothing yet while _shown is false).
    bool _shown = false;
    float _shownAmount = 0;
    engine::Vector2 _shownSize;
};

}  // namespace game
