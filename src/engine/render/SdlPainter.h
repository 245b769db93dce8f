#pragma once
// SdlPainter: plays a DrawList onto an SDL renderer (the window's, accelerated where the machine
// allows). Triangles go in as few geometry calls as the order allows; texts come from TextImages,
// each made a texture once and kept while it keeps being drawn. Internal to the render module: SDL
// stays out of every other header.
#include <filesystem>
#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;

namespace engine {

class SdlPainter {
public:
    /// Draws with `renderer` (not owned; it must outlive the painter) and the font in `fontFile`;
    /// throws RenderError when the font cannot be opened.
    SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& fontFile);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    PixelSize size() const;
    void Clear(Color background);
    void Draw(const DrawList& list);
    PixelImage ReadPixels();
    /// Finishes drawing the frame and forgets the texts that were not drawn for a while.
    void EndFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Keeps SDL's parts the renderer uses started while it lives (counted, so backends can overlap):
/// text always, video only for a window. A window that `needsDisplay` refuses SDL's drivers that
/// show nothing, unless SDL_VIDEODRIVER asks for one. Throws RenderError when a part cannot start.
class SdlLibraries {
public:
    explicit SdlLibraries(bool video, bool needsDisplay = true);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    bool _video;
};

}  // namespace engine
