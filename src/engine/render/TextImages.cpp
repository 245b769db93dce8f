#include "engine/render/TextImages.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

// Text is rendered between these sizes in pixels (a tween that shrinks a label to nothing, or a
// zoom that blows it up, costs no giant glyph cache).
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 400;
// A text not drawn for this many frames gives its picture back; the cache never holds more than
// kMaxCachedTexts at the end of a frame.
constexpr std::uint64_t kTextIdleFrames = 120;
constexpr size_t kMaxCachedTexts = 2048;
// Each size of the font is opened once; past this many sizes (a label tweened through every size),
// the sizes not used in the last frame are closed.
constexpr size_t kMaxOpenSizes = 24;
constexpr int kFontCheckSize = 16;

int Pixels(const TextRun& run) { return std::clamp(int(std::lround(run.pixelSize)), kMinTextPixels, kMaxTextPixels); }

}  // namespace

TextImages::TextImages(const std::filesystem::path& fontFile) : _fontFile(fontFile.string()) {
    if (!Font(kFontCheckSize))
        throw RenderError(
            fmt::format("cannot open the font \"{}\" ({}); install the game's font with \"apt-get install "
                        "fonts-dejavu-core\", or point DICESIEGE_FONT at another .ttf file",
                        _fontFile, TTF_GetError()));
}

TextImages::~TextImages() {
    for (auto& [key, text] : _texts) Free(text);
    for (auto& [size, open] : _fonts) TTF_CloseFont(open.font);
}

void TextImages::Free(TextImage& image) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    SDL_FreeSurface(image.surface);
}

TTF_Font* TextImages::Font(int pixels) {
    auto it = _fonts.find(pixels);
    if (it == _fonts.end()) {
        TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), pixels);
        if (!font) return nullptr;  // tried again next time, and drawn as nothing until then
        it = _fonts.emplace(pixels, OpenFont{font, _frame}).first;
    }
    it->second.lastUsed = _frame;
    return it->second.font;
}

TextImage* TextImages::Find(const TextRun& run) {
    const int pixels = Pixels(run);
    TTF_Font* font = Font(pixels);
    if (!font) return nullptr;
    // Line breaks in the text always break; the box's width breaks long lines when asked.
    const bool breaks = run.text.find('\n') != std::string::npos;
    int wrapWidth = 0;
    if (run.wrap && run.box.width >= 1) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0 && float(w) > run.box.width) wrapWidth = int(run.box.width);
    }
    const int horizontal = int(HorizontalFraction(run.alignment) * 2);  // 0 left, 1 centre, 2 right
    const bool wrapped = breaks || wrapWidth > 0;
    std::string key = fmt::format("{}|{}|{}|{}", pixels, wrapWidth, wrapped ? horizontal : 0, run.text);
    auto it = _texts.find(key);
    if (it == _texts.end()) {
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
        // The painters read the picture as SDL_ttf makes it today; a library that made another
        // layout is converted once here.
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            surface = converted;
        }
        if (!surface) return nullptr;
        it = _texts.emplace(std::move(key), TextImage{surface, nullptr, surface->w, surface->h, _frame}).first;
    }
    it->second.lastUsed = _frame;
    return &it->second;
}

TextPlace TextImages::Place(const TextRun& run, const TextImage& image, int outputHeight) {
    // The box is measured from the bottom; rows run from the top.
    const float left = run.box.x + (run.box.width - float(image.width)) * HorizontalFraction(run.alignment);
    const float bottom = run.box.y + (run.box.height - float(image.height)) * VerticalFraction(run.alignment);
    return {left, float(outputHeight) - bottom - float(image.height)};
}

void TextImages::EndFrame() {
    ++_frame;
    const bool full = _texts.size() > kMaxCachedTexts;
    if (_fonts.size() > kMaxOpenSizes)
        for (auto it = _fonts.begin(); it != _fonts.end();) {
            if (it->second.lastUsed + 1 < _frame) {
                TTF_CloseFont(it->second.font);
                it = _fonts.erase(it);
            } else {
                ++it;
            }
        }
    for (auto it = _texts.begin(); it != _texts.end();) {
        const bool idle = full ? it->second.lastUsed + 1 < _frame : it->second.lastUsed + kTextIdleFrames < _frame;
        if (idle) {
            Free(it->second);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
