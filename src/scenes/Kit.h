#pragma once
// The scene kit: the few pieces every scene builder makes its objects of. Interface elements
// (rectangles, images, texts, buttons, bars) and world looks (a shape over a dark outline) are
// built here and nowhere else, so that every screen, bar and unit is made the same way and a look
// changes in one place.
//
// Authored layouts (content/screens.json) are made by one function, BuildElements, out of the same
// pieces; the builders then bind the controls they know by name (Control), which are checked
// against the content once, when the scene assets are made (RequireControl).
//
// Rules: the kit sets what it is told and the engine's defaults for the rest; it looks nothing up
// in the world and binds nothing (binding controls is the builders' work).
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/ScreensLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Shape.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Image;
class ShapeRenderer;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

// --- rectangles -------------------------------------------------------------------------------

/// A fixed-size element pinned at a fraction (`anchor`) of its parent, offset by `position`.
engine::RectTransformDef At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {0, 0},
                            engine::Vector2 pivot = {0.5f, 0.5f});
/// An element covering its whole parent.
engine::RectTransformDef Fill();
/// A full-width band from `bottom` to `top` (fractions of the parent's height).
engine::RectTransformDef Band(float bottom, float top);

// --- objects ----------------------------------------------------------------------------------

/// A new object under `parent`.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name);
/// A new interface element under `parent`, placed at `rect`.
engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const engine::RectTransformDef& rect);

// --- interface pieces -------------------------------------------------------------------------

/// A plain colour picture; `blocksPointer` makes it take the pointer (and hide what lies under it).
engine::Image& AddImage(engine::GameObject& object, engine::Color color, bool blocksPointer = true);
engine::Text& AddText(engine::GameObject& object, std::string text, int fontSize, engine::Color color);
/// A text element under `parent`.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const engine::RectTransformDef& rect,
                    std::string text, int fontSize, engine::Color color);
/// A button: its picture is what the pointer hits, its caption (white) lets the pointer through.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const engine::RectTransformDef& rect,
                           std::string caption, engine::Color color, int fontSize, engine::Color captionColor);
/// A horizontal bar of colour `back` whose fill (`fill`) grows from its left end, starting empty.
engine::Image& Bar(engine::GameObject& parent, const std::string& name, const engine::RectTransformDef& rect,
                   engine::Color back, engine::Color fill);

/// Gives a canvas a scaler for the `reference` resolution and keeps the whole reference on screen
/// whatever the screen's shape (engine/ui/ReferenceFitter.h).
void KeepReferenceOnScreen(engine::GameObject& canvas, engine::Vector2 reference);

// --- authored layouts -------------------------------------------------------------------------

/// A canvas as authored: its name and sorting order, the reference it keeps on screen when it has
/// one; the sprites its pictures use are registered as it is made. Returns the object its content
/// goes under: the canvas, or, for a canvas that keeps to the safe area, its panel "SafeArea".
engine::GameObject& AddCanvas(engine::Scene& scene, const content::CanvasDef& canvas);

/// An element a builder binds by name, and the kind it must have (any kind when none).
struct Control {
    std::string_view name;
    std::optional<content::ElementKind> kind;
};

/// Throws a ContentError naming `file`, the JSON path and what the game binds unless exactly one
/// element of `canvas`, at any depth, is named as `control`, has its kind, and is one of the
/// canvas's own elements (the builders place and show those in canvas pixels). Returns it.
const content::ElementDef& RequireControl(const std::string& file, const content::CanvasDef& canvas,
                                          const Control& control);
/// The same among the elements below `parent`, at any depth.
const content::ElementDef& RequireControl(const std::string& file, const content::ElementDef& parent,
                                          const Control& control);

/// The objects BuildElements made, found by the names the builder binds. A builder's controls are
/// checked when the scene assets are made (RequireControl), so a lookup finds what it asks for; one
/// that does not is a builder asking for a control it never declared (std::logic_error).
class Elements {
public:
    engine::GameObject& Object(const Control& control) const;
    /// The component T of the control's object.
    template <class T>
    T& Get(const Control& control) const {
        if (T* component = Object(control).GetComponent<T>()) return *component;
        throw std::logic_error("the element \"" + std::string(control.name) + "\" lacks the component bound to it");
    }
    /// A bar's fill.
    engine::Image& Fill(const Control& control) const;

private:
    struct Made {
        const content::ElementDef* def;
        engine::GameObject* object;
        engine::Image* fill;  // a bar's, else null
    };
    const Made& Find(const Control& control) const;
    friend class ElementMaker;
    std::vector<Made> _made;
};

/// Called for each element as it is made: after its own parts, before its children (the place for a
/// component the children are bound to, or for children the code makes).
using ElementMade = std::function<void(const content::ElementDef&, engine::GameObject&)>;

/// Makes `element` and the elements below it under `parent`, each as its kind says, children in file
/// order (later ones drawn on top); an element authored hidden is hidden once its children are made.
Elements BuildElement(engine::GameObject& parent, const content::ElementDef& element, const ElementMade& made = {});
/// Makes the panel `panel` out of `object` itself (a template's copy): places it at the panel's rect,
/// then makes the panel's children under it. Its own element is found in the result too.
Elements BuildPanelInto(engine::GameObject& object, const content::ElementDef& panel, const ElementMade& made = {});
/// Makes each of `elements` so, in order.
Elements BuildElements(engine::GameObject& parent, const std::vector<content::ElementDef>& elements,
                       const ElementMade& made = {});

// --- world looks ------------------------------------------------------------------------------

/// A world shape drawn in `order`.
engine::ShapeRenderer& AddShape(engine::GameObject& object, const engine::ShapeDef& shape, int order);
/// A world shape over a dark edge of the same shape `edgeShare` times its size, drawn under it on
/// a child named `edgeName`; returns the shape itself (its colour is the object's material).
engine::ShapeRenderer& AddOutlinedShape(engine::GameObject& object, const engine::ShapeDef& shape, float edgeShare,
                                        engine::Color edgeColor, int order, const std::string& edgeName);
/// The same with the edge on `object` itself, untinted by its material: an object fewer, for looks
/// a battle makes by the thousand. Both are drawn as by the other form (the edge was made first).
engine::ShapeRenderer& AddOutlinedShape(engine::GameObject& object, const engine::ShapeDef& shape, float edgeShare,
                                        engine::Color edgeColor, int order);

// --- the battlefield --------------------------------------------------------------------------

/// Turns a battlefield carrier a quarter round the x axis: its local (x, 0, z) becomes the world's
/// (x, z, 0), the plane of the bases, the walkable field and the cards' parking place.
void TurnLikeBattlefield(engine::Transform& transform);

}  // namespace scenes
