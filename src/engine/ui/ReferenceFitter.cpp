#include "engine/ui/ReferenceFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

void ReferenceFitter::Fit() {
    auto* canvas = gameObject().GetComponent<Canvas>();
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (!canvas || !scaler) return;
    const Vector2 screen = canvas->screenSize();
    const Vector2 reference = scaler->referenceResolution();
    const float match = screen.x * reference.y < screen.y * reference.x ? 0.0f : 1.0f;
    if (match != scaler->matchWidthOrHeight()) scaler->SetMatchWidthOrHeight(match);
}

}  // namespace engine
