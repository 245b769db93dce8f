#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// Text is rendered between these sizes in pixels (a tween that shrinks a label to nothing, or a
// zoom that blows it up, costs no giant glyph cache).
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 400;
// A text not drawn for this many frames gives its texture back; the cache never holds more than
// kMaxCachedTexts at the end of a frame.
constexpr std::uint64_t kTextIdleFrames = 120;
constexpr size_t kMaxCachedTexts = 2048;
// Each size of the font is opened once; past this many sizes (a label tweened through every size),
// the sizes not used in the last frame are closed.
constexpr size_t kMaxOpenSizes = 24;
constexpr int kFontCheckSize = 16;

constexpr const char* kNoDisplay =
    "there is no display to open the game window on: set DISPLAY (or run it under xvfb-run), or run with --headless";

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v > 0 ? v : 0.0f, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

}  // namespace

struct SdlPainter::Impl {
    SDL_Renderer* renderer;
    std::string fontFile;
    std::map<int, OpenFont> fonts;
    std::unordered_map<std::string, CachedText> texts;
    std::uint64_t frame = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    ~Impl() {
        for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
        for (auto& [size, open] : fonts) TTF_CloseFont(open.font);
    }

    TTF_Font* Font(int pixels) {
        auto it = fonts.find(pixels);
        if (it == fonts.end()) {
            TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixels);
            if (!font) return nullptr;  // tried again next time, and drawn as nothing until then
            it = fonts.emplace(pixels, OpenFont{font, frame}).first;
        }
        it->second.lastUsed = frame;
        return it->second.font;
    }

    /// The texture of `run` in white (tinted when drawn), rendered on first use.
    const CachedText* Text(const TextRun& run, int pixels, Alignment alignment) {
        TTF_Font* font = Font(pixels);
        if (!font) return nullptr;
        // Line breaks in the text always break; the box's width breaks long lines when asked.
        const bool breaks = run.text.find('\n') != std::string::npos;
        int wrapWidth = 0;
        if (run.wrap && run.box.width >= 1) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0 && float(w) > run.box.width)
                wrapWidth = int(run.box.width);
        }
        const int horizontal = int(HorizontalFraction(alignment) * 2);  // 0 left, 1 centre, 2 right
        const bool wrapped = breaks || wrapWidth > 0;
        std::string key = fmt::format("{}|{}|{}|{}", pixels, wrapWidth, wrapped ? horizontal : 0, run.text);
        auto it = texts.find(key);
        if (it == texts.end()) {
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* surface = nullptr;
            if (wrapped) {
                static constexpr int kWrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                                     TTF_WRAPPED_ALIGN_RIGHT};
                TTF_SetFontWrappedAlign(font, kWrapAlign[horizontal]);
                surface = TTF_RenderUTF8_Blended_Wrapped(font, run.text.c_str(), white, Uint32(wrapWidth));
            } else {
                surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
            }
            if (!surface) return nullptr;
            CachedText made{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h, frame};
            SDL_FreeSurface(surface);
            if (!made.texture) return nullptr;
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            it = texts.emplace(std::move(key), made).first;
        }
        it->second.lastUsed = frame;
        return &it->second;
    }

    void DrawText(const TextRun& run, int outputHeight) {
        const int pixels = std::clamp(int(std::lround(run.pixelSize)), kMinTextPixels, kMaxTextPixels);
        const CachedText* text = Text(run, pixels, run.alignment);
        if (!text) return;
        // The box is measured from the bottom; SDL's rows run from the top.
        const float left = run.box.x + (run.box.width - float(text->width)) * HorizontalFraction(run.alignment);
        const float bottom = run.box.y + (run.box.height - float(text->height)) * VerticalFraction(run.alignment);
        const SDL_FRect where{left, float(outputHeight) - bottom - float(text->height), float(text->width),
                              float(text->height)};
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
    : _impl(std::make_unique<Impl>()) {
    _impl->renderer = renderer;
    _impl->fontFile = fontFile.string();
    if (!_impl->Font(kFontCheckSize))
        throw RenderError(
            fmt::format("cannot open the font \"{}\" ({}); install the game's font with \"apt-get install "
                        "fonts-dejavu-core\", or point DICESIEGE_FONT at another .ttf file",
                        _impl->fontFile, TTF_GetError()));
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
    ++impl.frame;
    const bool full = impl.texts.size() > kMaxCachedTexts;
    if (impl.fonts.size() > kMaxOpenSizes)
        for (auto it = impl.fonts.begin(); it != impl.fonts.end();) {
            if (it->second.lastUsed + 1 < impl.frame) {
                TTF_CloseFont(it->second.font);
                it = impl.fonts.erase(it);
            } else {
                ++it;
            }
        }
    for (auto it = impl.texts.begin(); it != impl.texts.end();) {
        bool idle = full ? it->second.lastUsed + 1 < impl.frame : it->second.lastUsed + kTextIdleFrames < impl.frame;
        if (idle) {
            SDL_DestroyTexture(it->second.texture);
            it = impl.texts.erase(it);
        } else {
            ++it;
        }
    }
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
