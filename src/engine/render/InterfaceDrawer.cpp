/*
 * Walks each enabled root canvas depth first and appends its shapes and texts to the draw list. An
 * alpha starts at 1 at the canvas, is multiplied by the canvas groups on the way down and ends up
 * in each graphic's colour. Images are shaped in `_outlines`, a scratch member emptied for every
 * image, so one drawer cannot serve two builds at once.
 */
#include "engine/render/InterfaceDrawer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RootCanvases.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

/// The button a picture belongs to: the first on its object or above it (a tab's background
/// belongs to the tab), or none.
const Button* OwningButton(const GameObject& object) {
    // Climbs from the object itself toward the root and stops at the nearest button, even if a
    // button farther up is the one that cannot be clicked.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Button* button = t->gameObject().GetComponent<Button>()) return button;
    return nullptr;
}

/// The picture's colour as drawn: tinted by its button's disabled colour while it cannot be clicked.
Color ShownColor(const Image& image) {
    Color c = image.color;
    const Button* button = OwningButton(image.gameObject());
    if (!button || button->IsInteractable()) return c;
    const Color tint = button->disabledColor;
    // The tint scales alpha as well: an image alpha of 0.8 under a disabled alpha of 0.5 gives
    // 0.4, before any group's alpha.
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace

void InterfaceDrawer::Build(const World& world, DrawList& list) {
    for (const Canvas* canvas : RootCanvases(world))
        if (canvas->isActiveAndEnabled()) DrawBranch(canvas->gameObject(), 1.0f, list);
}

void InterfaceDrawer::DrawBranch(const GameObject& object, float alpha, DrawList& list) {
    if (!object.activeSelf() || object.markedForDestroy()) return;
    // Groups get a pass of their own before any graphic is drawn, so a group also fades graphics
    // listed ahead of it on its own object. `alpha` is a copy: 0.5 from above and 0.5 here give
    // 0.25 for this branch, while siblings keep 0.5.
    for (const auto& c : object.components())
        if (const auto* group = ComponentCast<const CanvasGroup>(c.get()); group && group->enabled())
            alpha *= group->alpha;
    // Written as a negation so that a NaN alpha stops here too.
    if (!(alpha > 0.0f)) return;  // nothing below a transparent group shows
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(*image, alpha, list);
        else if (const auto* text = dynamic_cast<const Text*>(c.get()))
            DrawText(*text, alpha, list);
    }
    for (const Transform* child : object.transform().children()) DrawBranch(child->gameObject(), alpha, list);
}

void InterfaceDrawer::DrawImage(const Image& image, float alpha, DrawList& list) {
    const RectTransform* rt = image.rectTransform();
    const Color color = WithAlpha(ShownColor(image), alpha);
    if (!rt || !(color.a > 0.0f)) return;
    const Rect r = rt->rect();
    const Transform& t = image.transform();
    ShapeDef look = SpriteShapes::Find(image.sprite);
    look.size = r.size();
    _outlines.Clear();
    BuildShape(look, std::abs(t.lossyScale().x), _outlines);
    // The order of these steps matters. The shape is moved to the rectangle's centre, and cut to
    // its fill while still in the object's own coordinates, where the rectangle is upright; only
    // then is it taken to the screen. Cutting after the transform would compare turned points with
    // an unturned rectangle.
    _outlines.Map([c = r.center()](Vector2 p) { return p + c; });
    if (image.type == ImageType::Filled) _outlines.ClipToFill(r, image.fillMethod, image.fillAmount());
    _outlines.Map([&t](Vector2 p) {
        Vector3 s = t.TransformPoint({p.x, p.y, 0});
        return Vector2{s.x, s.y};
    });
    _outlines.Fill(list, image.gameObject().name.str(), color);
}

void InterfaceDrawer::DrawText(const Text& text, float alpha, DrawList& list) {
    const RectTransform* rt = text.rectTransform();
    const Color color = WithAlpha(text.color, alpha);
    if (!rt || !(color.a > 0.0f) || text.text.empty()) return;
    TextRun run;
    run.text = text.text;
    // A font size of 20 under a vertical scale of 1.5 gives 30 pixels; the absolute value keeps
    // the height positive when the object is flipped.
    run.pixelSize = float(text.fontSize) * std::abs(text.transform().lossyScale().y);
    run.box = rt->screenRect();
    run.alignment = text.alignment;
    run.color = color;
    run.wrap = true;
    list.AddText(text.gameObject().name.str(), std::move(run));
}

}  // namespace engine
