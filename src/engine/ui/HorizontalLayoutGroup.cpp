/*
 * Places children in two passes: the first collects the width and flexible share of each child
 * taking part, the second walks the row and writes the rectangles. The totals must be known before
 * the first child is placed, since they decide the free width and where the row begins.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Cell {
    RectTransform* child;
    const LayoutElement* element;
    float width;  // the width it asks for
    float flexible;
};

}  // namespace

void HorizontalLayoutGroup::Layout() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;

    std::vector<Cell> cells;
    for (Transform* t : transform().children()) {
        GameObject& child = t->gameObject();
        RectTransform* rt = child.GetComponent<RectTransform>();
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (!rt || !child.activeSelf() || (element && element->ignoreLayout)) continue;
        float preferred = element && element->preferredWidth >= 0 ? element->preferredWidth : 0.0f;
        float flexible = element && element->flexibleWidth > 0 ? element->flexibleWidth : 0.0f;
        if (childForceExpandWidth) flexible = std::max(flexible, 1.0f);
        cells.push_back({rt, element, childControlWidth ? preferred : rt->size().x, flexible});
    }
    // Also keeps cells.size() - 1 below from wrapping around at zero.
    if (cells.empty()) return;

    Vector2 size = own->size();
    float contentWidth = size.x - padding.left - padding.right;
    float contentHeight = size.y - padding.top - padding.bottom;
    float asked = spacing * static_cast<float>(cells.size() - 1);
    float totalFlexible = 0;
    for (const Cell& c : cells) {
        asked += c.width;
        totalFlexible += c.flexible;
    }
    float free = contentWidth - asked;
    bool expand = free > 0 && totalFlexible > 0;
    float rowWidth = expand ? contentWidth : asked;

    float horizontal = HorizontalFraction(childAlignment);
    float vertical = VerticalFraction(childAlignment);
    // A row wider than the content makes this offset negative: content 100, row 140 and centre
    // alignment start it 20 before the padding edge, so it spills over evenly on both sides.
    float x = padding.left + (contentWidth - rowWidth) * horizontal;
    for (const Cell& c : cells) {
        // With content 300, spacing 10 and two children of width 50 with flexible 1 and 3, free is
        // 190 and the slots become 97.5 and 192.5, which fill the row together with the spacing.
        float slot = c.width + (expand ? free * c.flexible / totalFlexible : 0.0f);
        float width = childControlWidth ? slot : c.width;
        float height = c.child->size().y;
        if (childControlHeight)
            height = childForceExpandHeight ? contentHeight
                                            : (c.element && c.element->preferredHeight >= 0 ? c.element->preferredHeight : 0.0f);
        // Zero offset when the width is controlled, as the child then fills its slot.
        float left = x + (slot - width) * horizontal;
        float bottom = padding.bottom + (contentHeight - height) * vertical;
        c.child->SetRectInParent({left, bottom, width, height});
        x += slot + spacing;
    }
}

}  // namespace engine
