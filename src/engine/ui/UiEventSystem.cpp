#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool LetsPointerThrough(const GameObject& object) {
    for (const auto& c : object.components())
        if (const auto* group = ComponentCast<const CanvasGroup>(c.get()); group && group->enabled() && !group->blocksRaycasts)
            return true;
    return false;
}

/// Where a graphic stands in drawing order: its root canvas's sorting order and place among the
/// canvases, then its place in the canvas's tree (sibling indices from the root down, a parent
/// before its children), then its place among its object's components. The greatest is topmost.
struct DrawKey {
    int sortingOrder = 0;
    size_t canvasIndex = 0;
    std::vector<int> path;
    size_t componentIndex = 0;
    // Field by field, as a tuple compares (a defaulted <=> over the vector is beyond some of the
    // standard libraries the game is built with).
    bool operator<(const DrawKey& o) const {
        return std::tie(sortingOrder, canvasIndex, path, componentIndex) <
               std::tie(o.sortingOrder, o.canvasIndex, o.path, o.componentIndex);
    }
};

int SiblingIndex(const Transform& t) {
    const auto& siblings = t.parent()->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &t) - siblings.begin());
}

size_t ComponentIndex(const Graphic& graphic) {
    const auto& list = graphic.gameObject().components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &graphic) return i;
    return 0;
}

}  // namespace

namespace {

/// Where a graphic under the point hangs: the transforms from it up to the root canvas (the
/// topmost canvas above it), or no root when the pointer does not reach it.
struct Reach {
    std::vector<const Transform*> chain;
    const Canvas* root = nullptr;
    size_t rootDepth = 0;
};

/// Most graphics of a scene are hidden or take no pointer. The world hands over only the active
/// and enabled ones; this cheap test passes over those that take no pointer.
inline bool MayTake(const Graphic& graphic) { return graphic.raycastTarget; }

/// Whether a rectangle holds the point: worked out, or answered by a memo turn by turn.
struct Containment {
    ContainmentMemo* memo = nullptr;
    std::size_t turn = 0;

    bool operator()(const RectTransform& rt, Vector2 screenPoint) {
        if (!memo) return rt.ContainsScreenPoint(screenPoint);
        return memo->Holds(turn++, rt.transform().WorldPose(), rt.rect(), screenPoint);
    }
};

/// Whether `graphic`, whose rectangle holds the point, takes the pointer: under an active root
/// canvas, and outside any canvas group that lets the pointer through. Kept out of line: few
/// graphics get this far, and the test of the rectangle stays small where it is inlined.
[[gnu::noinline]] bool TakesHolding(const Graphic& graphic, Reach& reach) {
    reach.chain.clear();
    reach.root = nullptr;
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        reach.chain.push_back(t);
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
            reach.root = canvas;
            reach.rootDepth = reach.chain.size();
        }
    }
    if (!reach.root || !reach.root->isActiveAndEnabled()) return false;
    for (size_t i = 0; i < reach.rootDepth; ++i)
        if (reach.chain[i]->gameObject().markedForDestroy() || LetsPointerThrough(reach.chain[i]->gameObject()))
            return false;
    return true;
}

/// Whether `graphic`, which MayTake, takes the pointer at `screenPoint`: holding the point,
/// under an active root canvas, and outside any canvas group that lets the pointer through.
inline bool Takes(const Graphic& graphic, Vector2 screenPoint, Reach& reach, Containment& contains) {
    const RectTransform* rt = graphic.rectTransform();
    return rt && contains(*rt, screenPoint) && TakesHolding(graphic, reach);
}

}  // namespace

Graphic* UiEventSystem::Raycast(const World& world, Vector2 screenPoint) {
    // Only the graphics under the point are placed in drawing order, so a frame's hit test costs a
    // pass over the graphics rather than a walk of every interface tree.
    std::vector<Canvas*> canvases = world.FindAll<Canvas>();
    Graphic* topmost = nullptr;
    DrawKey topKey;
    Reach reach;
    Containment contains;
    for (Graphic* graphic : world.FindAllActive<Graphic>()) {
        if (!MayTake(*graphic) || !Takes(*graphic, screenPoint, reach, contains)) continue;
        DrawKey key;
        key.sortingOrder = reach.root->sortingOrder;
        key.canvasIndex =
            static_cast<size_t>(std::find(canvases.begin(), canvases.end(), reach.root) - canvases.begin());
        for (size_t i = reach.rootDepth - 1; i-- > 0;) key.path.push_back(SiblingIndex(*reach.chain[i]));
        key.componentIndex = ComponentIndex(*graphic);
        if (!topmost || topKey < key) {
            topmost = graphic;
            topKey = std::move(key);
        }
    }
    return topmost;
}

bool UiEventSystem::IsPointerOverUI() {
    Engine& engine = Engine::Current();
    const InputState& input = engine.input();
    return input.pointerPresent() && IsPointerOverUI(engine.world(), input.pointerPosition());
}

namespace {

bool AnyTakes(const World& world, Vector2 screenPoint, Containment contains) {
    // Any graphic that takes the pointer will do: which one is on top does not matter here.
    Reach reach;
    return world.AnyActiveOf<Graphic>(
        [&](const Graphic& graphic) { return MayTake(graphic) && Takes(graphic, screenPoint, reach, contains); });
}

}  // namespace

bool UiEventSystem::IsPointerOverUI(const World& world, Vector2 screenPoint) {
    return AnyTakes(world, screenPoint, {});
}

bool UiEventSystem::IsPointerOverUI(const World& world, Vector2 screenPoint, ContainmentMemo& memo) {
    return AnyTakes(world, screenPoint, {&memo});
}

bool ContainmentMemo::Learn(std::size_t turn, const Transform::Pose& pose, const Rect& rect, Vector2 screenPoint) {
    if (turn >= _entries.size()) _entries.resize(turn + 1);
    _entries[turn] = {pose, rect, screenPoint, true, RectTransform::Holds(pose, rect, screenPoint)};
    return _entries[turn].holds;
}

}  // namespace engine
