#include "engine/render/RootCanvases.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// The root canvases in creation order, found again only when the hierarchy or the set of
/// canvases may have changed: the screen size is applied every frame, and the search climbs the
/// parents of every canvas. Making, marking or freeing a canvas and any re-parenting move
/// Transform::structureChanges, so the list can never hold a canvas that has gone. Kept per
/// thread, as that count is, so engines on other threads share nothing.
const std::vector<Canvas*>& RootCanvasesInCreationOrder(const World& world) {
    thread_local const World* keptFor = nullptr;
    thread_local std::uint64_t keptAt = 0;
    thread_local std::vector<Canvas*> kept;
    if (keptFor == &world && keptAt == Transform::structureChanges()) return kept;
    kept.clear();
    for (Canvas* canvas : world.FindAll<Canvas>()) {
        const Transform* parent = canvas->transform().parent();
        bool nested = parent && parent->gameObject().GetComponentInParent<Canvas>();
        if (!nested) kept.push_back(canvas);
    }
    keptFor = &world;
    keptAt = Transform::structureChanges();
    return kept;
}

std::vector<Canvas*> RootCanvases(const World& world) {
    std::vector<Canvas*> canvases = RootCanvasesInCreationOrder(world);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
