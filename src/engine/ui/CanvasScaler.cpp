/*
 * Computes the scale factor a canvas uses and tells that canvas when a setting changes.
 * Canvas::Refresh reads the factor back through ScaleFactorFor, so a setter stores its new value
 * before calling RefreshCanvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
bool PositiveAndFinite(float v) { return std::isfinite(v) && v > 0.0f; }
}  // namespace

CanvasScaler::CanvasScaler() { Transform::NoteStructureChange(); }

CanvasScaler::~CanvasScaler() { Transform::NoteStructureChange(); }

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!PositiveAndFinite(resolution.x) || !PositiveAndFinite(resolution.y)) {
        // An infinite or empty reference would make the canvas infinite or empty.
        Log::Error(fmt::format("CanvasScaler on {}: reference resolution {} x {} refused, kept {} x {}", name(),
                               resolution.x, resolution.y, _referenceResolution.x, _referenceResolution.y));
        return;
    }
    _referenceResolution = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // Both comparisons are false for NaN, which therefore ends up as 0.
    _match = match >= 1.0f ? 1.0f : (match > 0.0f ? match : 0.0f);
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (!PositiveAndFinite(screenSize.x) || !PositiveAndFinite(screenSize.y)) return 1.0f;
    float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 at
    // match 0.5 give 2 ^ 0 = 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::RefreshCanvas() {
    if (Canvas* canvas = gameObject().GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine
