/*
 * Switches the scaler between matching width and height by comparing the screen's shape with the
 * reference's.
 */
#include "engine/ui/ReferenceFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

void ReferenceFitter::Fit() {
    if (_foundAt != Transform::structureChanges()) {
        _canvas = gameObject().GetComponent<Canvas>();
        _scaler = gameObject().GetComponent<CanvasScaler>();
        _foundAt = Transform::structureChanges();
    }
    Canvas* canvas = _canvas;
    CanvasScaler* scaler = _scaler;
    if (!canvas || !scaler) return;
    const Vector2 screen = canvas->screenSize();
    const Vector2 reference = scaler->referenceResolution();
    // Compares the aspect ratios without dividing: 1000 x 1000 against 1600 x 900 gives 900000 <
    // 1600000, so 0; equal shapes give 1.
    const float match = screen.x * reference.y < screen.y * reference.x ? 0.0f : 1.0f;
    if (match != scaler->matchWidthOrHeight()) scaler->SetMatchWidthOrHeight(match);
}

}  // namespace engine
