#pragma once
// LayoutElement: what a child tells the layout group above it. Sizes are in canvas pixels; a
// negative value means "not set". Without one, a child asks for no width or height of its own and
// takes a share of the free space only when the group forces expansion.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    /// The group leaves this child where it is.
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    /// The child's share of the free width, relative to its siblings'.
    float flexibleWidth = -1.0f;
};

}  // namespace engine
