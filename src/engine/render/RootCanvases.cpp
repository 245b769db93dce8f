#include "engine/render/RootCanvases.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::vector<Canvas*> RootCanvases(const World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.FindAll<Canvas>()) {
        const Transform* parent = canvas->transform().parent();
        bool nested = parent && parent->gameObject().GetComponentInParent<Canvas>();
        if (!nested) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
