#include "engine/input/ColliderHover.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

ColliderHover::ColliderHover() : picker(&ColliderHover::PickWithMainCamera) {}

GameObject* ColliderHover::PickWithMainCamera(Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    auto hit = Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}));
    return hit ? &hit->gameObject() : nullptr;
}

void ColliderHover::Update(const World& world, bool present, const PointerEventData& data) {
    GameObject* target = nullptr;
    if (present && picker) {
        target = FindHandlerUpward<IPointerEnterExitHandler>(picker(data.position));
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
