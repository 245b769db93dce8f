/*
 * Answers what the canvas groups say about an object by walking from it up through its parents.
 * The alpha query visits the whole chain, while the two switches stop at the first group that is
 * off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

/// Calls `fn` with every enabled group on `object` and its ancestors, nearest first; stops when it
/// returns false.
template <class Fn>
void ForEachGroupAbove(const GameObject& object, Fn fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (const auto* group = ComponentCast<const CanvasGroup>(c.get()); group && group->enabled())
                if (!fn(*group)) return;
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) {
        // Plain assignment is enough: the walk goes on only while the value is true.
        interactable = g.interactable;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
