#include "engine/input/ColliderHover.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

ColliderHover::ColliderHover() : picker(static_cast<GameObject* (*)(Vector2)>(&PickWithMainCamera)) {}

GameObject* ColliderHover::PickWithMainCamera(Vector2 screenPoint) {
    IntersectionMemo fresh;  // knows nothing: every collider is worked out
    return PickWithMainCamera(screenPoint, fresh);
}

GameObject* ColliderHover::PickWithMainCamera(Vector2 screenPoint, IntersectionMemo& memo) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    auto hit = Physics::Raycast(Engine::Current().world(), camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}),
                                Physics::kInfinity, LayerMask::All(), memo);
    return hit ? &hit->gameObject() : nullptr;
}

GameObject* ColliderHover::Pick(Vector2 screenPoint) {
    using Plain = GameObject* (*)(Vector2);
    if (const Plain* plain = picker.target<Plain>(); plain && *plain == static_cast<Plain>(&PickWithMainCamera))
        return PickWithMainCamera(screenPoint, _casts);
    return picker(screenPoint);
}

void ColliderHover::Update(const World& world, bool present, const PointerEventData& data) {
    GameObject* target = nullptr;
    if (present && picker) {
        target = FindHandlerUpward<IPointerEnterExitHandler>(Pick(data.position));
        // The interface test passes over every graphic, so it is asked only when something in the
        // world would be hovered: most frames the pointer is over nothing that listens.
        if (target && UiEventSystem::IsPointerOverUI(world, data.position, _overInterface)) target = nullptr;
    }
    GameObject* previous = _hovered.get();
    if (target == previous) return;
    _hovered = target;
    DeliverTo<IPointerEnterExitHandler>(previous, [&](IPointerEnterExitHandler& h) { h.OnPointerExit(data); });
    DeliverTo<IPointerEnterExitHandler>(target, [&](IPointerEnterExitHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine
