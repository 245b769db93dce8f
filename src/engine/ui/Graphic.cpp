/*
 * Looks up and remembers the element's rectangle, a missing one included, and computes the drawn
 * colour on a copy of the authored one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::FindRect() const {
    _rect = gameObject().GetComponent<RectTransform>();
    _rectFoundAt = Transform::structureChanges();
}

Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= CanvasGroup::AlphaAt(gameObject());
    return c;
}

}  // namespace engine
