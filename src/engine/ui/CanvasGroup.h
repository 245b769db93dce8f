#pragma once
// CanvasGroup: settings for a whole branch of the interface, inherited by everything below it.
//   alpha           multiplies the drawn alpha of every graphic in the branch
//   interactable    off: no button in the branch can be clicked
//   blocksRaycasts  off: the pointer passes through the branch as if it were not there
// Groups combine down the hierarchy (alphas multiply, a single "off" wins). A disabled group
// component counts as absent.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the alphas of the groups on `object` and above it.
    static float AlphaAt(const GameObject& object);
    /// False when a group on `object` or above it is not interactable.
    static bool InteractableAt(const GameObject& object);
    /// False when a group on `object` or above it lets the pointer through.
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
