/*
 * Computes how a screen description changes when it is turned or rescaled, and carries a screen
 * size into a world and back out. The Screen getters all read one description, the current
 * engine's or a default one. ApplyScreenSize pushes a size into cameras and root canvases, which
 * hold their own copies; CurrentScreenSize reads it back from those copies, not from the engine's
 * description.
 */
#include "engine/render/ScreenSize.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RootCanvases.h"
#include "engine/ui/Canvas.h"

namespace engine {

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::AutoRotation: return "AutoRotation";
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "AutoRotation";
}

ScreenOrientation ScreenDescription::OrientationOf(PixelSize size) {
    // A square counts as Portrait.
    return size.height >= size.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

ScreenDescription ScreenDescription::Whole(PixelSize size, float dpi) {
    return {size, dpi, OrientationOf(size), Rect{0, 0, float(size.width), float(size.height)}, {}};
}

ScreenDescription ScreenDescription::Rotated() const {
    ScreenDescription turned = *this;
    turned.size = {size.height, size.width};
    const Rect& s = safeArea;
    // Example: 540 x 960 with the top 60 pixels hidden has the safe area {0, 0, 540, 900}; turned
    // it is {60, 0, 900, 540}, so the hidden strip lies on the left of 960 x 540.
    if (OrientationOf(size) == ScreenOrientation::Portrait) {
        // Turned to the left: the portrait top becomes the left edge, the portrait left the bottom.
        turned.safeArea = {float(size.height) - (s.y + s.height), s.x, s.height, s.width};
        turned.orientation = ScreenOrientation::LandscapeLeft;
    } else {
        // And back again.
        turned.safeArea = {s.y, float(size.width) - (s.x + s.width), s.height, s.width};
        turned.orientation = ScreenOrientation::Portrait;
    }
    return turned;
}

ScreenDescription ScreenDescription::ShownAt(PixelSize shown) const {
    shown = {std::max(shown.width, 1), std::max(shown.height, 1)};
    if (shown == size) return *this;
    // The max keeps a description with a zero side from dividing by zero.
    const float sx = float(shown.width) / float(std::max(size.width, 1));
    const float sy = float(shown.height) / float(std::max(size.height, 1));
    ScreenDescription scaled = *this;
    // A window reshaped from tall to wide is held the other way.
    if (OrientationOf(shown) != OrientationOf(size)) scaled.orientation = OrientationOf(shown);
    scaled.size = shown;
    // 540 x 960 at 160 dpi shown at 270 x 480 gives 80 dpi: half the pixels, the same inches.
    scaled.dpi = dpi * sx;
    scaled.safeArea = {safeArea.x * sx, safeArea.y * sy, safeArea.width * sx, safeArea.height * sy};
    return scaled;
}

namespace {
const ScreenDescription& CurrentDescription() {
    // Static, so the returned reference stays valid when no engine is current; its defaults are
    // 540 x 960 at 160 dpi.
    static const ScreenDescription fallback;
    return Engine::HasCurrent() ? Engine::Current().screen() : fallback;
}
}  // namespace

int Screen::width() { return CurrentDescription().size.width; }
int Screen::height() { return CurrentDescription().size.height; }
float Screen::dpi() { return CurrentDescription().dpi; }
ScreenOrientation Screen::orientation() { return CurrentDescription().orientation; }
Rect Screen::safeArea() { return CurrentDescription().safeArea; }

void ApplyScreenSize(World& world, PixelSize size) {
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    // Runs every frame and the size rarely changes: look first, without making any list, and build
    // the lists (canvases in their drawing order) only when something is to be resized.
    auto cameraDiffers = [&](const Camera& camera) {
        return camera.pixelWidth() != size.width || camera.pixelHeight() != size.height;
    };
    if (world.AnyOf<Camera>(cameraDiffers))
        for (Camera* camera : world.FindAll<Camera>())
            if (cameraDiffers(*camera)) camera->SetPixelSize(size.width, size.height);
    const Vector2 screen{float(size.width), float(size.height)};
    const std::vector<Canvas*>& roots = RootCanvasesInCreationOrder(world);
    // The creation-order list serves only this check; the resizing below walks the separate vector
    // that RootCanvases returns. Exact float comparison works because the same integers convert to
    // the same floats each frame.
    if (std::any_of(roots.begin(), roots.end(), [&](const Canvas* canvas) { return canvas->screenSize() != screen; }))
        for (Canvas* canvas : RootCanvases(world))
            if (canvas->screenSize() != screen) canvas->SetScreenSize(screen);
}

PixelSize CurrentScreenSize(const World& world) {
    // The main camera may belong to another world, whose size says nothing about this one.
    if (const Camera* camera = Camera::main(); camera && &camera->gameObject().world() == &world)
        return {camera->pixelWidth(), camera->pixelHeight()};
    std::vector<Canvas*> canvases = RootCanvases(world);
    // An empty PixelSize initializer means the default 540 x 960, not zero.
    if (canvases.empty()) return {};
    Vector2 screen = canvases.front()->screenSize();
    return {int(std::lround(screen.x)), int(std::lround(screen.y))};
}

}  // namespace engine
