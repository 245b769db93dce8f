#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/ColorBytes.h"
#include "engine/render/TextImages.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "there is no display to open the game window on: set DISPLAY (or run it under xvfb-run), or run with --headless";

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

SDL_Color ToSdl(Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

}  // namespace

struct SdlPainter::Impl {
    SDL_Renderer* renderer;
    TextImages texts;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    Impl(SDL_Renderer* r, const std::filesystem::path& fontFile) : renderer(r), texts(fontFile) {}

    void DrawText(const TextRun& run, int outputHeight) {
        TextImage* text = texts.Find(run);
        if (!text) return;
        if (!text->texture) {
            text->texture = SDL_CreateTextureFromSurface(renderer, text->surface);
            if (!text->texture) return;
            SDL_SetTextureBlendMode(text->texture, SDL_BLENDMODE_BLEND);
        }
        const TextPlace place = TextImages::Place(run, *text, outputHeight);
        const SDL_FRect where{place.left, place.top, float(text->width), float(text->height)};
        const SDL_Color c = ToSdl(run.color);
        SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(text->texture, c.a);
        SDL_RenderCopyF(renderer, text->texture, nullptr, &where);
    }

    void DrawTriangles(std::uint32_t first, std::uint32_t count) {
        if (count == 0) return;
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), indices.data() + first,
                           int(count));
    }
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& fontFile)
    : _impl(std::make_unique<Impl>(renderer, fontFile)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() = default;

PixelSize SdlPainter::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

void SdlPainter::Clear(Color background) {
    SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(_impl->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_impl->renderer);
}

void SdlPainter::Draw(const DrawList& list) {
    Impl& impl = *_impl;
    const int outputHeight = size().height;
    impl.vertices.resize(list.vertices().size());
    for (size_t i = 0; i < impl.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices()[i];
        impl.vertices[i] = {{v.position.x, float(outputHeight) - v.position.y}, ToSdl(v.color), {0, 0}};
    }
    impl.indices.assign(list.indices().begin(), list.indices().end());

    // Neighbouring triangle commands are one run of indices, drawn in one call; a text ends a run.
    std::uint32_t runFirst = 0, runCount = 0;
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Triangles) {
            if (runCount == 0) runFirst = command.first;
            runCount = command.first + command.count - runFirst;
            continue;
        }
        impl.DrawTriangles(runFirst, runCount);
        runCount = 0;
        impl.DrawText(list.texts()[command.first], outputHeight);
    }
    impl.DrawTriangles(runFirst, runCount);
}

PixelImage SdlPainter::ReadPixels() {
    PixelSize s = size();
    PixelImage image{s.width, s.height, std::vector<std::uint8_t>(size_t(s.width) * size_t(s.height) * 4)};
    if (SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), s.width * 4) != 0)
        throw RenderError(fmt::format("cannot read the frame's pixels: {}", SDL_GetError()));
    return image;
}

void SdlPainter::EndFrame() {
    Impl& impl = *_impl;
    // SDL queues drawing until it must draw; an offscreen frame is never presented, so it is
    // drawn here (after a window's present this has nothing left to do).
    SDL_RenderFlush(impl.renderer);
    impl.texts.EndFrame();
}

SdlLibraries::SdlLibraries(bool video, bool needsDisplay) : _video(video) {
    if (video) {
        // SDL would fall back to drivers that draw nowhere, and a window nobody sees would run
        // until killed; without a display, and unless SDL_VIDEODRIVER names a driver outright,
        // there is no window.
        const bool chosen = Set("SDL_VIDEODRIVER");
        if (needsDisplay && !chosen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) throw RenderError(kNoDisplay);
        // One finger: touches are read as touches, never again as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw RenderError(fmt::format("cannot open the game window: {} ({})", SDL_GetError(), kNoDisplay));
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (needsDisplay && !chosen && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw RenderError(kNoDisplay);
        }
    }
    if (TTF_Init() != 0) {
        std::string why = TTF_GetError();
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError(
            fmt::format("cannot start text drawing: {}; install it with \"apt-get install libsdl2-ttf-2.0-0\"", why));
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    if (_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last part gone, SDL is shut down whole: what video started beside it (the session bus
    // connection among others) goes only then.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
