#pragma once
// MenuTabGrowth: the look a menu tab's animation state leads to. On the tab's "selected" state it
// grows the tab's share of the bar's width and brightens its picture; on "unselected" it brings both
// back. Each play starts from where the tab stands, so a selection changed half way stays smooth,
// and ends at its look after one length of the state. The tab bar relays itself out while it runs.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class LayoutElement;
}  // namespace engine

namespace game {

class MenuTabGrowth : public engine::StateMachineBehaviour {
public:
    struct Look {
        /// The tab's flexible width in the bar.
        float width = 1.0f;
        engine::Color color;
    };
    MenuTabGrowth(engine::LayoutElement& layout, engine::Image& picture, Look target);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    void Apply(float share);

    engine::Ref<engine::LayoutElement> _layout;
    engine::Ref<engine::Image> _picture;
    Look _target;
    Look _from;
};

}  // namespace game
