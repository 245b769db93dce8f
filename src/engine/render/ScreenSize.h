#pragma once
// ScreenSize: the size of the screen the game is shown on, which the app hands to the world.
// Cameras and canvases keep their own copy of it (they never look at a window); the app applies
// the window's size before every frame, so the camera's pixel size and the interface follow a
// resize, and a freshly loaded scene takes the size at its first frame.
#include "engine/core/Math.h"

namespace engine {

class World;

struct PixelSize {
    int width = 540;
    int height = 960;
    friend bool operator==(PixelSize, PixelSize) = default;
};

/// Hands `size` (at least 1 x 1) to every camera and every root canvas of `world` whose size
/// differs; an unchanged size touches nothing, so the interface is not re-placed every frame.
void ApplyScreenSize(World& world, PixelSize size);

/// The size last applied: the main camera's pixel size, else the first root canvas's screen
/// size, else the default portrait 540 x 960.
PixelSize CurrentScreenSize(const World& world);

}  // namespace engine
