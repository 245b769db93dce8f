#pragma once
// Canvas: the root of an interface, drawn over the whole screen.
//
// A canvas is the rectangle of its interface: the screen, measured in canvas pixels, that is the
// screen size divided by the scale factor of a CanvasScaler on the same object (1 without one).
// It places its own transform at (pivot x screen size) with the scale factor as its scale, so the
// world position of every element below it is in screen pixels, origin bottom-left, as the game's
// code expects of an overlay interface. A canvas sits at the root of the hierarchy (canvases are
// not nested). Canvases stack by sortingOrder (higher on top), then by creation (later on top).
// The screen size is set by the app, like the camera's.
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas : public RectTransform {
public:
    static constexpr Vector2 kDefaultScreenSize{540, 960};

    explicit Canvas(Vector2 screenSize = kDefaultScreenSize);

    /// Higher sorting orders are drawn, and hit, on top.
    int sortingOrder = 0;

    /// The screen the canvas covers, in pixels; at least 1 x 1.
    Vector2 screenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 pixels);
    /// Screen pixels per canvas pixel.
    float scaleFactor() const { return _scaleFactor; }
    /// The screen in canvas pixels.
    Vector2 size() const override;

    /// Screen pixels to canvas pixels (both from the bottom-left corner), and back.
    Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

    /// Re-reads the scale factor and re-places the interface; the scaler calls it when it changes.
    void Refresh();

    void OnCreate() override { Refresh(); }

protected:
    void PlaceSelf(Vector2 anchored) override;

private:
    /// Takes a new screen size and the scaler's factor for it, keeping every element on its anchors.
    void Resize(Vector2 screenSize);

    Vector2 _screenSize;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
