#include "engine/render/OffscreenBackend.h"

#include <SDL.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/FontLocator.h"
#include "engine/render/SdlPainter.h"

namespace engine {

struct OffscreenBackend::Impl {
    SdlLibraries libraries{false};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;

    ~Impl() {
        painter.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenBackend::OffscreenBackend(PixelSize size) : _impl(std::make_unique<Impl>()) {
    const int w = std::max(size.width, 1), h = std::max(size.height, 1);
    _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_impl->surface)
        throw RenderError(fmt::format("cannot make a {} x {} picture to draw into: {}", w, h, SDL_GetError()));
    _impl->renderer = SDL_CreateSoftwareRenderer(_impl->surface);
    if (!_impl->renderer) throw RenderError(fmt::format("cannot start the software renderer: {}", SDL_GetError()));
    _impl->painter = std::make_unique<SdlPainter>(_impl->renderer, FindFontFile());
}

OffscreenBackend::~OffscreenBackend() = default;

PixelSize OffscreenBackend::size() const { return _impl->painter->size(); }
void OffscreenBackend::BeginFrame(Color background) { _impl->painter->Clear(background); }
void OffscreenBackend::Draw(const DrawList& list) { _impl->painter->Draw(list); }
PixelImage OffscreenBackend::ReadPixels() { return _impl->painter->ReadPixels(); }
void OffscreenBackend::EndFrame() { _impl->painter->EndFrame(); }

}  // namespace engine
