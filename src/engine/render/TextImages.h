#pragma once
// TextImages: the texts of the frame rendered with SDL_ttf into white pictures (tinted when drawn),
// rendered once and kept while they keep being drawn. Both painters draw texts from it: the window's
// turns each picture into a texture once, the offscreen one blends the picture itself. Internal to
// the render module.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// A rendered text: white, its coverage in the alpha of each pixel (SDL's ARGB8888).
struct TextImage {
    SDL_Surface* surface = nullptr;
    /// The window painter's texture of the surface, made on first draw; freed with the image.
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

/// Where a text image goes in an output of `outputHeight` rows: its top-left corner in pixels from
/// the top-left of the output.
struct TextPlace {
    float left = 0;
    float top = 0;
};

class TextImages {
public:
    /// Renders with the font in `fontFile`; throws RenderError when the font cannot be opened.
    explicit TextImages(const std::filesystem::path& fontFile);
    ~TextImages();
    TextImages(const TextImages&) = delete;
    TextImages& operator=(const TextImages&) = delete;

    /// The picture of `run`, rendered on first use; null when it cannot be rendered (drawn as
    /// nothing, and tried again next time).
    TextImage* Find(const TextRun& run);
    /// Where `image` of `run` is placed by the run's box and alignment.
    static TextPlace Place(const TextRun& run, const TextImage& image, int outputHeight);
    /// Ends a frame: forgets the texts and font sizes not used for a while.
    void EndFrame();

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixels);
    static void Free(TextImage& image);

    std::string _fontFile;
    std::map<int, OpenFont> _fonts;
    std::unordered_map<std::string, TextImage> _texts;
    std::uint64_t _frame = 0;
};

}  // namespace engine
