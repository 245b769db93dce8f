/*
 * Draws a world offscreen at the size CurrentScreenSize reports and saves the pixels as a PNG,
 * keeping its backend between calls and replacing it when the size differs.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/ScreenSize.h"

namespace engine {

Screenshot::Screenshot() : _backend(std::make_unique<OffscreenBackend>(PixelSize{})) {}

void Screenshot::Write(const World& world, const std::filesystem::path& file) {
    const PixelSize size = CurrentScreenSize(world);
    if (_backend->size() != size) _backend = std::make_unique<OffscreenBackend>(size);
    _drawer.Draw(world, *_backend);
    PixelImage image = _backend->ReadPixels();
    _backend->EndFrame();
    SavePng(image, file);
}

}  // namespace engine
