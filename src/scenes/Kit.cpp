/*
 * Turns a few small steps into whole interface elements, and authored layouts into trees of them.
 * A rectangle maker gives the place, Element creates the object there, and the image, text, button
 * and bar functions add components to it and return a reference for the caller to finish. Authored
 * elements take the same path through ElementMaker, which walks each tree parent first and records
 * what it made in an Elements, where builders look their controls up by name. That lookup takes
 * the first match and does not compare kinds, so it leans on RequireControl having checked the
 * content beforehand. The world shapes at the end follow the same pattern with sorting orders
 * instead of rectangles.
 */
#include "scenes/Kit.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/Json.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ReferenceFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/SafeArea.h"
#include "game/util/GameSounds.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::RectTransformDef;
using engine::Vector2;

// Both anchors sit on one point, so the rectangle does not stretch with its parent and sizeDelta
// is its whole size.
RectTransformDef At(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivot) {
    RectTransformDef def;
    def.anchorMin = def.anchorMax = anchor;
    def.pivot = pivot;
    def.anchoredPosition = position;
    def.sizeDelta = size;
    return def;
}

// The anchors span the parent from corner to corner and the zero sizeDelta adds nothing to that,
// so the element follows the parent's size.
RectTransformDef Fill() {
    RectTransformDef def;
    def.anchorMin = {0, 0};
    def.anchorMax = {1, 1};
    def.sizeDelta = {0, 0};
    return def;
}

// Stretches both ways like Fill, but between two heights: Band(0.2, 0.5) covers the 30% of the
// parent's height that starts a fifth of the way up. Expects `bottom` to be no greater than `top`.
RectTransformDef Band(float bottom, float top) {
    RectTransformDef def;
    def.anchorMin = {0.0f, bottom};
    def.anchorMax = {1.0f, top};
    def.sizeDelta = {0.0f, 0.0f};
    return def;
}

GameObject& Child(GameObject& parent, const std::string& name) {
    return parent.world().CreateObject(name, &parent.transform());
}

// The rectangle is placed before the caller gets the object, so pictures and texts are added to an
// element that already has its place.
GameObject& Element(GameObject& parent, const std::string& name, const RectTransformDef& rect) {
    GameObject& object = Child(parent, name);
    object.AddComponent<engine::RectTransform>().Place(rect);
    return object;
}

engine::Image& AddImage(GameObject& object, Color color, bool blocksPointer) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = blocksPointer;
    return image;
}

engine::Text& AddText(GameObject& object, std::string text, int fontSize, Color color) {
    auto& label = object.AddComponent<engine::Text>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::Text& Label(GameObject& parent, const std::string& name, const RectTransformDef& rect, std::string text,
                    int fontSize, Color color) {
    return AddText(Element(parent, name, rect), std::move(text), fontSize, color);
}

engine::Button& MakeButton(GameObject& parent, const std::string& name, const RectTransformDef& rect,
                           std::string caption, Color color, int fontSize, Color captionColor) {
    GameObject& object = Element(parent, name, rect);
    AddImage(object, color);
    auto& button = object.AddComponent<engine::Button>();
    button.clickSound = game::sounds::kButton;
    Label(object, "Label", Fill(), std::move(caption), fontSize, captionColor);
    return button;
}

// Returns the fill, not the back, since the fill is what changes later. The fill's rectangle
// always covers the whole back and only its fill amount decides how much is drawn: 0.25 shows the
// left quarter. Neither picture takes the pointer.
engine::Image& Bar(GameObject& parent, const std::string& name, const RectTransformDef& rect, Color back, Color fill) {
    GameObject& backObject = Element(parent, name, rect);
    AddImage(backObject, back, false);
    auto& fillImage = AddImage(Element(backObject, "Fill", Fill()), fill, false);
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.SetFillAmount(0.0f);
    return fillImage;
}

void KeepReferenceOnScreen(GameObject& canvas, Vector2 reference) {
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution(reference);
    canvas.AddComponent<engine::ReferenceFitter>();
}

GameObject& AddCanvas(engine::Scene& scene, const content::CanvasDef& canvas) {
    // Pictures refer to a sprite by name alone, so the shapes are registered here, before the
    // caller puts elements on the canvas.
    for (const content::SpriteDef& sprite : canvas.sprites) engine::SpriteShapes::Register(sprite.name, sprite.shape);
    GameObject& object = scene.CreateObject(canvas.name);
    object.AddComponent<engine::Canvas>().sortingOrder = canvas.sortingOrder;
    if (canvas.reference) KeepReferenceOnScreen(object, *canvas.reference);
    if (!canvas.safeArea) return object;
    GameObject& panel = Element(object, "SafeArea", Fill());
    auto& safe = panel.AddComponent<game::SafeArea>();
    safe.ConformX = canvas.safeArea->conformX;
    safe.ConformY = canvas.safeArea->conformY;
    safe.AdjustCanvasScaler = canvas.safeArea->adjustCanvasScaler;
    safe.Logging = canvas.safeArea->logging;
    // Comes after the four settings above, so that the area is worked out from the authored values
    // and not from the component's defaults.
    safe.Reapply();
    return panel;
}

namespace {

// Walks depth first, each element before its children, so `found` is in file order. It goes on
// below a match as well, so a namesake nested inside another is caught. The pointers lead into the
// content itself.
void CollectNamed(const std::vector<content::ElementDef>& elements, std::string_view name,
                  std::vector<const content::ElementDef*>& found) {
    for (const content::ElementDef& element : elements) {
        if (element.name == name) found.push_back(&element);
        CollectNamed(element.children, name, found);
    }
}

/// `control` among `elements` (listed at `listPath`, inside what `within` names) or below them; with
/// `topLevel`, one of `elements` itself.
const content::ElementDef& RequireControlIn(const std::string& file, const std::vector<content::ElementDef>& elements,
                                            const std::string& listPath, const std::string& within,
                                            const Control& control, bool topLevel) {
    // Searches every depth even when `topLevel` is set: a control nested too deep is then reported
    // as misplaced instead of missing, and a deeper duplicate is still refused.
    std::vector<const content::ElementDef*> found;
    CollectNamed(elements, control.name, found);
    const std::string kind = control.kind ? fmt::format(" of kind \"{}\"", content::ElementKindName(*control.kind)) : "";
    if (found.empty())
        throw content::ContentError(file, listPath, fmt::format("an element named \"{}\"{} in {}, which the game binds",
                                                                control.name, kind, within));
    // The error points at the second element of the name and mentions the first one's path in its
    // text, so both places can be found.
    if (found.size() > 1)
        throw content::ContentError(file, found[1]->path + "/name",
                                    fmt::format("one element named \"{}\" in {}, which the game binds by name ({} has it too)",
                                                control.name, within, found[0]->path));
    // Compares addresses, not names: this asks whether the very element found is an entry of the
    // outer list.
    const bool atTop = std::any_of(elements.begin(), elements.end(),
                                   [&](const content::ElementDef& element) { return &element == found[0]; });
    if (topLevel && !atTop)
        throw content::ContentError(file, found[0]->path,
                                    fmt::format("\"{}\" among the elements of {} themselves, not inside another",
                                                control.name, within));
    if (control.kind && found[0]->kind != *control.kind)
        throw content::ContentError(file, found[0]->path + "/kind",
                                    fmt::format("the kind \"{}\" for \"{}\", as the game binds it",
                                                content::ElementKindName(*control.kind), control.name));
    return *found[0];
}

}  // namespace

const content::ElementDef& RequireControl(const std::string& file, const content::CanvasDef& canvas,
                                          const Control& control) {
    return RequireControlIn(file, canvas.elements, canvas.path + "/elements", fmt::format("the canvas \"{}\"", canvas.name),
                            control, true);
}

// Searches the children only, so `parent` itself does not count even if it bears the control's
// name.
const content::ElementDef& RequireControl(const std::string& file, const content::ElementDef& parent,
                                          const Control& control) {
    return RequireControlIn(file, parent.children, parent.path + "/children", fmt::format("\"{}\"", parent.name), control,
                            false);
}

// Elements are recorded parent first, so if a name was made twice the earliest one wins: an outer
// element before one inside it.
const Elements::Made& Elements::Find(const Control& control) const {
    for (const Made& made : _made)
        if (made.def->name == control.name) return made;
    throw std::logic_error(fmt::format("no element named \"{}\" was made; its builder does not check for it", control.name));
}

GameObject& Elements::Object(const Control& control) const { return *Find(control).object; }

// A bar's recorded object is its back, so asking that control for its Image through Get would give
// the back picture; the fill is reached here.
engine::Image& Elements::Fill(const Control& control) const {
    if (engine::Image* fill = Find(control).fill) return *fill;
    throw std::logic_error(fmt::format("the element \"{}\" is no bar", control.name));
}

/// Makes authored elements into one Elements.
class ElementMaker {
public:
    // Keeps a reference to the callback, which must outlive the maker. The build functions below
    // use the maker up before they return, so a temporary passed to them lasts long enough.
    explicit ElementMaker(const ElementMade& made) : _made(made) {}

    void Make(GameObject& parent, const content::ElementDef& element) {
        engine::Image* fill = nullptr;
        GameObject& object = MakeOwnParts(parent, element, fill);
        // The record keeps a pointer to the authored element, whose name later lookups read, so
        // the content must outlive the Elements.
        _elements._made.push_back({&element, &object, fill});
        // The callback may be empty, as it is by default, and calling an empty std::function
        // throws.
        if (_made) _made(element, object);
        for (const content::ElementDef& child : element.children) Make(object, child);
        if (!element.active) object.SetActive(false);
    }

    /// The panel's own parts on `object` (its rect), then its children.
    void MakeInto(GameObject& object, const content::ElementDef& panel) {
        // Adds the RectTransform itself, since the object was not made by Element.
        object.AddComponent<engine::RectTransform>().Place(panel.rect);
        _elements._made.push_back({&panel, &object, nullptr});
        if (_made) _made(panel, object);
        for (const content::ElementDef& child : panel.children) Make(object, child);
        if (!panel.active) object.SetActive(false);
    }

    // Moves the result out, so it is the last call on a maker.
    Elements Take() { return std::move(_elements); }

private:
    // `fill` is written for a bar only; for the other kinds it stays the null that Make passed in.
    static GameObject& MakeOwnParts(GameObject& parent, const content::ElementDef& element, engine::Image*& fill) {
        const content::TextDef& text = element.text;
        switch (element.kind) {
            case content::ElementKind::Panel: return Element(parent, element.name, element.rect);
            case content::ElementKind::Image: {
                GameObject& object = Element(parent, element.name, element.rect);
                AddImage(object, element.color, element.takesPointer).sprite = element.sprite;
                return object;
            }
            case content::ElementKind::Text: {
                engine::Text& label = Label(parent, element.name, element.rect, text.text, text.fontSize, text.color);
                label.alignment = text.alignment;
                return label.gameObject();
            }
            case content::ElementKind::Button:
                return MakeButton(parent, element.name, element.rect, text.text, element.color, text.fontSize, text.color)
                    .gameObject();
            case content::ElementKind::Bar:
                fill = &Bar(parent, element.name, element.rect, element.color, element.fillColor);
                // Bar hands back the fill, whose parent is the back that carries the authored
                // name. That back is the element's object, so the callback gets it and authored
                // children go under it, beside the fill.
                return fill->transform().parent()->gameObject();
        }
        // Reached only by a kind without a case above; a new kind needs its own case there.
        throw std::logic_error("an element of no known kind");
    }

    const ElementMade& _made;
    Elements _elements;
};

Elements BuildElement(GameObject& parent, const content::ElementDef& element, const ElementMade& made) {
    ElementMaker maker(made);
    maker.Make(parent, element);
    return maker.Take();
}

Elements BuildPanelInto(GameObject& object, const content::ElementDef& panel, const ElementMade& made) {
    // MakeInto gives the object a rectangle and children but no picture, caption or fill, so
    // another kind would silently lose its own parts.
    if (panel.kind != content::ElementKind::Panel) throw std::logic_error("only a panel is made into an object");
    ElementMaker maker(made);
    maker.MakeInto(object, panel);
    return maker.Take();
}

Elements BuildElements(GameObject& parent, const std::vector<content::ElementDef>& elements, const ElementMade& made) {
    // One maker serves the whole list, so a single Elements finds controls from all the trees.
    ElementMaker maker(made);
    for (const content::ElementDef& element : elements) maker.Make(parent, element);
    return maker.Take();
}

engine::ShapeRenderer& AddShape(GameObject& object, const engine::ShapeDef& shape, int order) {
    auto& renderer = object.AddComponent<engine::ShapeRenderer>(shape);
    renderer.sortingOrder = order;
    return renderer;
}

namespace {
// The edge of `shape` on `holder`, under where the shape itself goes.
engine::ShapeRenderer& AddEdge(GameObject& holder, const engine::ShapeDef& shape, float edgeShare, Color edgeColor,
                               int order) {
    // Only the size grows; corner radius and thickness are copied as they are. The six-sided die,
    // 0.85 wide with a share of 1.15, gets an edge 0.9775 wide, which shows about 0.064 on each
    // side.
    engine::ShapeDef edgeShape = shape;
    edgeShape.size = shape.size * edgeShare;
    auto& edge = AddShape(holder, edgeShape, order);
    edge.color = edgeColor;
    return edge;
}
}  // namespace

// Takes up two sorting orders, `order` for the edge and the next for the shape. The world dice
// pass 50, so the edge is at 50, the shape at 51 and their value text at 52.
engine::ShapeRenderer& AddOutlinedShape(GameObject& object, const engine::ShapeDef& shape, float edgeShare,
                                        Color edgeColor, int order, const std::string& edgeName) {
    AddEdge(Child(object, edgeName), shape, edgeShare, edgeColor, order);
    return AddShape(object, shape, order + 1);
}

engine::ShapeRenderer& AddOutlinedShape(GameObject& object, const engine::ShapeDef& shape, float edgeShare,
                                        Color edgeColor, int order) {
    // The object now carries two ShapeRenderers, so callers should keep the returned reference to
    // reach the shape.
    AddEdge(object, shape, edgeShare, edgeColor, order).tinted = false;
    return AddShape(object, shape, order + 1);
}

// Replaces whatever local rotation was there. Under an unturned parent, local (2, 0, 3) lands at
// (2, 3, 0), and a local height of 1 becomes a z of -1.
void TurnLikeBattlefield(engine::Transform& transform) { transform.SetLocalEulerAngles({-90.0f, 0.0f, 0.0f}); }

}  // namespace scenes
