#pragma once
// Graphic: what every visible interface element shares: a colour, and whether the pointer can hit
// it. The element's rectangle is the RectTransform on the same object; a graphic without one is
// neither drawn nor hit.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    /// The pointer's hit test, run every frame, looks only at the active graphics.
    static constexpr bool kListsActive = true;

    Color color;
    /// Whether the interface event system can hit this element, and so hide what lies under it
    /// from the pointer (world objects included). Decorative pictures over the battlefield, such as
    /// a tutorial hand or a full-screen panel, turn it off.
    bool raycastTarget = true;

    /// Kept once found, while Transform::structureChanges stands (rectangles count as they come
    /// and go, and marking one for destruction counts too): the hit test asks every frame.
    RectTransform* rectTransform() const {
        if (_rectFoundAt != Transform::structureChanges()) FindRect();
        return _rect;
    }
    /// The colour as drawn: its alpha multiplied by every canvas group above.
    Color EffectiveColor() const;

private:
    void FindRect() const;

    mutable RectTransform* _rect = nullptr;
    mutable std::uint64_t _rectFoundAt = 0;
};

}  // namespace engine
