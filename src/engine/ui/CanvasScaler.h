#pragma once
// CanvasScaler: sizes the canvas on its object from a reference resolution, so that an interface
// authored for one screen keeps its proportions on another.
//
// The scale factor blends, on a logarithmic scale, between matching the screen's width to the
// reference width (matchWidthOrHeight 0) and matching its height to the reference height (1):
//   scale = 2 ^ lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match)
// The canvas is then the screen divided by that factor. Every change re-places the interface.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    static constexpr Vector2 kDefaultReferenceResolution{1080, 1920};

    /// A scaler coming or going counts as a change of structure (Transform::structureChanges),
    /// so the fitters that keep the one they found look again.
    CanvasScaler();
    ~CanvasScaler() override;
    CanvasScaler(const CanvasScaler&) = delete;
    CanvasScaler& operator=(const CanvasScaler&) = delete;

    /// The screen size the interface is authored for, in canvas pixels.
    Vector2 referenceResolution() const { return _referenceResolution; }
    /// Both sides must be positive and finite; any other value is logged and refused.
    void SetReferenceResolution(Vector2 resolution);
    /// 0 matches the width, 1 the height; kept within 0 to 1.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// The scale factor for a screen of `screenSize` pixels (1 for a screen without area).
    float ScaleFactorFor(Vector2 screenSize) const;

    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    Vector2 _referenceResolution = kDefaultReferenceResolution;
    float _match = 0.0f;
};

}  // namespace engine
