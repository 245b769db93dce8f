#include "scenes/Kit.h"

#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ReferenceFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::RectTransformDef;
using engine::Vector2;

RectTransformDef At(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivot) {
    RectTransformDef def;
    def.anchorMin = def.anchorMax = anchor;
    def.pivot = pivot;
    def.anchoredPosition = position;
    def.sizeDelta = size;
    return def;
}

RectTransformDef Fill() {
    RectTransformDef def;
    def.anchorMin = {0, 0};
    def.anchorMax = {1, 1};
    def.sizeDelta = {0, 0};
    return def;
}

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
    Label(object, "Label", Fill(), std::move(caption), fontSize, captionColor);
    return button;
}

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

engine::ShapeRenderer& AddShape(GameObject& object, const engine::ShapeDef& shape, int order) {
    auto& renderer = object.AddComponent<engine::ShapeRenderer>(shape);
    renderer.sortingOrder = order;
    return renderer;
}

engine::ShapeRenderer& AddOutlinedShape(GameObject& object, const engine::ShapeDef& shape, float edgeShare,
                                        Color edgeColor, int order, const std::string& edgeName) {
    engine::ShapeDef edgeShape = shape;
    edgeShape.size = shape.size * edgeShare;
    AddShape(Child(object, edgeName), edgeShape, order).color = edgeColor;
    return AddShape(object, shape, order + 1);
}

void TurnLikeBattlefield(engine::Transform& transform) { transform.SetLocalEulerAngles({-90.0f, 0.0f, 0.0f}); }

}  // namespace scenes
