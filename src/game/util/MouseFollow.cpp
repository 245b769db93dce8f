#include "game/util/MouseFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MouseFollow::OnStart() {
    rectTransform = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>());
}

void MouseFollow::OnUpdate() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    transform().SetPosition({pointer.x, pointer.y, transform().position().z});
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Tweens& tweens = engine::Engine::Current().tweens();
    // A new press starts its own flash: the last one's steps must not hide this one half way.
    tweens.Kill(gameObject());
    engine::Transform& self = transform();
    const engine::Vector3 pressed{kPressedScale, kPressedScale, kPressedScale};
    const bool hideAfter = onlyAppearOnClick;
    if (hideAfter) self.SetLocalScale(pressed);
    // The scale tweens link themselves to the object, so the callbacks never outlive it.
    tweens.Scale(self, pressed, kHoldSeconds).OnComplete([&tweens, &self, hideAfter] {
        tweens.Scale(self, engine::Vector3::One(), kReleaseSeconds).OnComplete([&self, hideAfter] {
            if (hideAfter) self.SetLocalScale({0, 0, 0});
        });
    });
}

}  // namespace game
