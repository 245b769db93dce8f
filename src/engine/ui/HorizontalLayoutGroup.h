#pragma once
// HorizontalLayoutGroup: lays its active children out in a row, left to right in child order,
// inside its rectangle less the padding, with `spacing` between neighbours.
//
// Widths: with childControlWidth, each child gets its preferred width (LayoutElement, else 0) plus
// its share of the free width, shared by flexible width (forced expansion counts every child as at
// least 1); without it, children keep their widths, and forced expansion only spreads their slots.
// Heights: with childControlHeight, the content height when forced to expand, else the preferred
// height; without it, children keep their heights. childAlignment places the row in the group and
// each child in its slot. The layout runs when the group is enabled, every frame after the updates
// and tweens (OnLateUpdate), and whenever Layout() is called; it drives the children's rectangles,
// so it overrides moves of its children made during the frame.
#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    /// Places the children now.
    void Layout();

    void OnEnable() override { Layout(); }
    void OnLateUpdate() override { Layout(); }
};

}  // namespace engine
