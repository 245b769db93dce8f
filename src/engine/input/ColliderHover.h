#pragma once
// ColliderHover: pointer enter and exit on scene objects.
//
// The object under the pointer is found by the picker: by default a ray from the main camera
// through the pointer, cast against every collider (Physics::Raycast); tests and other backends may
// install their own. The hovered object is the nearest one, from the hit up through its parents,
// with an IPointerEnterExitHandler. When it changes, the old one hears OnPointerExit and the new one
// OnPointerEnter. The interface is drawn over the world, so while the pointer is over an interface
// element nothing in the world is hovered.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

class World;

/// The scene object under a screen point (in the frame of the call), or nullptr.
using ColliderPicker = std::function<GameObject*(Vector2 screenPoint)>;

class ColliderHover {
public:
    ColliderHover();

    ColliderPicker picker;

    /// Re-checks what is under the pointer and sends exit and enter when it changed. `present` is
    /// false until the pointer has been seen at all.
    void Update(const World& world, bool present, const PointerEventData& data);

    /// The hovered object, or nullptr.
    GameObject* hovered() const { return _hovered.get(); }

    /// The default picker: the main camera's ray against the colliders of the running world.
    static GameObject* PickWithMainCamera(Vector2 screenPoint);
    /// The same, keeping the answers of the casts in `memo`.
    static GameObject* PickWithMainCamera(Vector2 screenPoint, IntersectionMemo& memo);

private:
    /// The picker's object under `screenPoint`; the default picker casts with this hover's memo.
    GameObject* Pick(Vector2 screenPoint);

    Ref<GameObject> _hovered;
    IntersectionMemo _casts;  // the same ray, every frame the pointer stands still
    ContainmentMemo _overInterface;  // the check runs every frame at a pointer that rarely moves
};

}  // namespace engine
