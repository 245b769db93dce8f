#pragma once
// WorldText: a label in the world (a die's value, a floating number), facing the screen at the
// object's position. Its size is the height of a line in world units, scaled by the object's scale.
// Never: no drawing and no measuring here; the frame drawer reads these values.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine {

class WorldText : public Component {
public:
    WorldText() = default;
    explicit WorldText(std::string initial) : text(std::move(initial)) {}

    std::string text;
    /// Height of a line, in world units.
    float size = 0.5f;
    Color color;
    /// Where the text sits around the object's position: MiddleCenter centres it there,
    /// LowerLeft puts its lower-left corner there.
    Alignment alignment = Alignment::MiddleCenter;
    /// As ShapeRenderer::sortingOrder.
    int sortingOrder = 0;
    /// Whether the text sits at `shift` in its object's own space (exactly where a child object
    /// there would put it) rather than at the object's place: a unit's floating number rises
    /// without an object of its own, and a battle holds thousands of units.
    bool shifted = false;
    Vector3 shift;
};

}  // namespace engine
