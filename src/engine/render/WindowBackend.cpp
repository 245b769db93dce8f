/*
 * Opens an SDL window with a renderer on it and passes each frame's clearing, drawing and pixel
 * reading to one SdlPainter. The constructor works in a fixed order (font path, window, renderer,
 * painter) and throws RenderError when the window or the renderer cannot be made. The other
 * methods use the Impl pointers without checking them, which holds because a constructed backend
 * has them all set.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/FontLocator.h"
#include "engine/render/SdlPainter.h"

namespace engine {

struct WindowBackend::Impl {
    explicit Impl(bool needsDisplay) : libraries(true, needsDisplay) {}
    // Declared first, so it is destroyed last, after the destructor's body has let go of the
    // window and renderer.
    SdlLibraries libraries;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    // Starts zeroed: until it is filled, accelerated() and vsync() answer false and driverName()
    // "unknown".
    SDL_RendererInfo info{};

    // Also runs when the WindowBackend constructor throws halfway, since _impl is complete by
    // then; hence the null checks.
    ~Impl() {
        painter.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

WindowBackend::WindowBackend(const WindowSettings& settings) : _impl(std::make_unique<Impl>(!settings.hidden)) {
    // The font is looked up first: without it there is nothing worth opening a window for.
    const std::filesystem::path font = FindFontFile();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(settings.size.width, 1), std::max(settings.size.height, 1), flags);
    if (!_impl->window)
        throw RenderError(
            fmt::format("cannot open the game window: {} (is there a display? set DISPLAY, or run with --headless)",
                        SDL_GetError()));
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (settings.vsync ? Uint32(SDL_RENDERER_PRESENTVSYNC) : 0u);
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, accelerated);
    // This second try drops the vsync flag too, so vsync() can answer false although the settings
    // asked for it.
    if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->renderer)
        throw RenderError(
            fmt::format("cannot start a renderer for the window: {}; install SDL's video drivers with "
                        "\"apt-get install libsdl2-2.0-0 libgl1-mesa-dri\"",
                        SDL_GetError()));
    SDL_GetRendererInfo(_impl->renderer, &_impl->info);
    _impl->painter = std::make_unique<SdlPainter>(_impl->renderer, font);
}

// Defaulted here and not in the header, because unique_ptr needs the whole Impl to delete it.
WindowBackend::~WindowBackend() = default;

PixelSize WindowBackend::size() const { return _impl->painter->size(); }

// Never below 1 x 1, since WindowInput::Pump divides by both sides.
PixelSize WindowBackend::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

void WindowBackend::Resize(PixelSize size) {
    SDL_SetWindowSize(_impl->window, std::max(size.width, 1), std::max(size.height, 1));
}

bool WindowBackend::accelerated() const { return (_impl->info.flags & SDL_RENDERER_ACCELERATED) != 0; }
bool WindowBackend::vsync() const { return (_impl->info.flags & SDL_RENDERER_PRESENTVSYNC) != 0; }
std::string WindowBackend::driverName() const { return _impl->info.name ? _impl->info.name : "unknown"; }
unsigned WindowBackend::windowId() const { return SDL_GetWindowID(_impl->window); }

void WindowBackend::BeginFrame(Color background) { _impl->painter->Clear(background); }
void WindowBackend::Draw(const DrawList& list) { _impl->painter->Draw(list); }
PixelImage WindowBackend::ReadPixels() { return _impl->painter->ReadPixels(); }

void WindowBackend::EndFrame() {
    SDL_RenderPresent(_impl->renderer);
    _impl->painter->EndFrame();
}

}  // namespace engine
