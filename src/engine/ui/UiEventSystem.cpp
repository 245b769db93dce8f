#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool LetsPointerThrough(const GameObject& object) {
    for (const auto& c : object.components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->blocksRaycasts)
            return true;
    return false;
}

/// Walks `object`'s branch in drawing order; the last hit found is the topmost so far.
void RaycastBranch(const GameObject& object, Vector2 point, Graphic*& topmost) {
    if (!object.activeSelf() || object.markedForDestroy() || LetsPointerThrough(object)) return;
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        const RectTransform* rt = graphic->rectTransform();
        if (rt && rt->ContainsScreenPoint(point)) topmost = graphic;
    }
    for (const Transform* child : object.transform().children()) RaycastBranch(child->gameObject(), point, topmost);
}

}  // namespace

Graphic* UiEventSystem::Raycast(const World& world, Vector2 screenPoint) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.FindAll<Canvas>()) {
        const Transform* parent = canvas->transform().parent();
        bool nested = parent && parent->gameObject().GetComponentInParent<Canvas>();
        if (canvas->isActiveAndEnabled() && !nested) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Graphic* topmost = nullptr;
    for (Canvas* canvas : canvases) RaycastBranch(canvas->gameObject(), screenPoint, topmost);
    return topmost;
}

bool UiEventSystem::IsPointerOverUI() {
    Engine& engine = Engine::Current();
    const InputState& input = engine.input();
    return input.pointerPresent() && IsPointerOverUI(engine.world(), input.pointerPosition());
}

bool UiEventSystem::IsPointerOverUI(const World& world, Vector2 screenPoint) {
    return Raycast(world, screenPoint) != nullptr;
}

}  // namespace engine
