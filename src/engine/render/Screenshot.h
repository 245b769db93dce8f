#pragma once
// Screenshot: writes the current frame of a world as a PNG file, drawn offscreen at the screen
// size the app applied to the world (the window's size, or 540 x 960 headless). Screenshots are
// always drawn by the software renderer, so they are the same on every machine, window or not.
#include <filesystem>
#include <memory>

#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenBackend.h"

namespace engine {

class World;

class Screenshot {
public:
    /// Starts the offscreen renderer; throws RenderError naming what is missing.
    Screenshot();
    /// Draws `world` as it is now and writes it to `file`; throws RenderError when it cannot.
    void Write(const World& world, const std::filesystem::path& file);

private:
    std::unique_ptr<OffscreenBackend> _backend;
    FrameDrawer _drawer;
};

}  // namespace engine
