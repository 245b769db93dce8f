/*
 * Eases a tab's flexible width and picture colour from the values captured on state entry to the
 * target look, following the state's normalized time.
 */
#include "game/menu/MenuTabGrowth.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace game {

MenuTabGrowth::MenuTabGrowth(engine::LayoutElement& layout, engine::Image& picture, Look target)
    : _layout(layout), _picture(picture), _target(target), _from(target) {}

void MenuTabGrowth::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    // A negative flexible width counts as 0 for the start.
    if (_layout) _from.width = std::max(_layout->flexibleWidth, 0.0f);
    if (_picture) _from.color = _picture->color;
}

void MenuTabGrowth::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state) {
    // Without the clamp the curve would turn back past the end: a time of 1.5 would ease to 0.75.
    Apply(std::clamp(state.normalizedTime, 0.0f, 1.0f));
}

void MenuTabGrowth::Apply(float share) {
    const float eased = 1.0f - (1.0f - share) * (1.0f - share);  // out-quad: quick, then settling
    if (_layout) _layout->flexibleWidth = _from.width + (_target.width - _from.width) * eased;
    if (_picture) _picture->color = engine::Color::Lerp(_from.color, _target.color, eased);
}

}  // namespace game
