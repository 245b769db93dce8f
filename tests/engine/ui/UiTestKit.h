#pragma once
// A running engine with one canvas, and a one-line way to hang interface elements under it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ui_test {

class UiWorld {
public:
    explicit UiWorld(engine::Vector2 screen = {540, 960}) : canvas(MakeCanvas(engine, screen)) {}

    /// An element with an Image (a raycast target) under `parent`, or under the canvas.
    engine::GameObject& Element(const std::string& name, const engine::RectTransformDef& def,
                                engine::Transform* parent = nullptr) {
        engine::GameObject& o = engine.world().CreateObject(name, parent ? parent : &canvas.transform());
        o.AddComponent<engine::RectTransform>().Place(def);
        o.AddComponent<engine::Image>();
        return o;
    }
    static engine::RectTransform& RectOf(engine::GameObject& o) { return *o.GetComponent<engine::RectTransform>(); }

    engine::Engine engine;
    engine::Canvas& canvas;

private:
    static engine::Canvas& MakeCanvas(engine::Engine& e, engine::Vector2 screen) {
        return e.world().CreateObject("Canvas").AddComponent<engine::Canvas>(screen);
    }
};

/// A box of `w` x `h` canvas pixels whose bottom-left corner is at (x, y) of a parent anchored
/// bottom-left.
inline engine::RectTransformDef BoxAt(float x, float y, float w, float h) {
    return {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

}  // namespace ui_test
