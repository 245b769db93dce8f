#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/render/RenderBackend.h"

namespace engine {

std::uint32_t PixelImage::At(int x, int y) const {
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return std::uint32_t(rgba[i]) << 24 | std::uint32_t(rgba[i + 1]) << 16 | std::uint32_t(rgba[i + 2]) << 8 |
           std::uint32_t(rgba[i + 3]);
}

void SavePng(const PixelImage& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
        throw RenderError(fmt::format("cannot write \"{}\": the picture is empty", file.string()));
    // SDL only reads the pixels here, whatever the pointer's constness says.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw RenderError(fmt::format("cannot write \"{}\": {}", file.string(), SDL_GetError()));
    int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
        throw RenderError(fmt::format("cannot write the screenshot \"{}\": {}", file.string(), IMG_GetError()));
}

PixelImage LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw RenderError(fmt::format("cannot read the picture \"{}\": {}", file.string(), IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw RenderError(fmt::format("cannot read the picture \"{}\": {}", file.string(), SDL_GetError()));
    PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(size_t(rgba->w) * size_t(rgba->h) * 4)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
