#include "engine/render/ScreenSize.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RootCanvases.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ApplyScreenSize(World& world, PixelSize size) {
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    for (Camera* camera : world.FindAll<Camera>())
        if (camera->pixelWidth() != size.width || camera->pixelHeight() != size.height)
            camera->SetPixelSize(size.width, size.height);
    const Vector2 screen{float(size.width), float(size.height)};
    for (Canvas* canvas : RootCanvases(world))
        if (canvas->screenSize() != screen) canvas->SetScreenSize(screen);
}

PixelSize CurrentScreenSize(const World& world) {
    if (const Camera* camera = Camera::main(); camera && &camera->gameObject().world() == &world)
        return {camera->pixelWidth(), camera->pixelHeight()};
    std::vector<Canvas*> canvases = RootCanvases(world);
    if (canvases.empty()) return {};
    Vector2 screen = canvases.front()->screenSize();
    return {int(std::lround(screen.x)), int(std::lround(screen.y))};
}

}  // namespace engine
