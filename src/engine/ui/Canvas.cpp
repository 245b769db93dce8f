#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {
Vector2 AtLeastOnePixel(Vector2 pixels) {
    // Written so that NaN falls to 1 as well.
    return {pixels.x >= 1.0f ? pixels.x : 1.0f, pixels.y >= 1.0f ? pixels.y : 1.0f};
}
}  // namespace

Canvas::Canvas(Vector2 screenSize) : _screenSize(AtLeastOnePixel(screenSize)) {}

void Canvas::SetScreenSize(Vector2 pixels) { Resize(AtLeastOnePixel(pixels)); }

Vector2 Canvas::size() const { return {_screenSize.x / _scaleFactor, _screenSize.y / _scaleFactor}; }

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPoint) const {
    return {screenPoint.x / _scaleFactor, screenPoint.y / _scaleFactor};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const { return canvasPoint * _scaleFactor; }

void Canvas::Refresh() { Resize(_screenSize); }

void Canvas::Resize(Vector2 screenSize) {
    Reshape([&] {
        _screenSize = screenSize;
        // Read while the scene is still being built too: the scaler's flag, not its hooks.
        const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
        _scaleFactor = scaler && scaler->enabled() ? scaler->ScaleFactorFor(_screenSize) : 1.0f;
    });
}

void Canvas::PlaceSelf(Vector2 /*anchored*/) {
    // The canvas is the screen: its pivot sits at the same fraction of the screen, and one canvas
    // pixel is scaleFactor screen pixels.
    Transform& t = transform();
    Vector3 local = t.localPosition();
    local.x = pivot().x * _screenSize.x;
    local.y = pivot().y * _screenSize.y;
    t.SetLocalPosition(local);
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
}

}  // namespace engine
