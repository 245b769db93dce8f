#pragma once
// RenderBackend: where a frame is drawn. One small interface, one implementation per target: the
// game's window (WindowBackend) and an offscreen picture that needs no display (OffscreenBackend).
// A frame is BeginFrame, Draw (a DrawList), optionally ReadPixels, then EndFrame (which shows it
// in a window).
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenSize.h"

namespace engine {

/// A renderer that cannot start or go on (no display, no font, a file that cannot be written). The
/// message names what is missing and, where it can be installed, how.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at column x of row y (from the top) as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;
};

/// Writes `image` as a PNG file; throws RenderError naming the file when it cannot.
void SavePng(const PixelImage& image, const std::filesystem::path& file);
/// Reads a PNG file; throws RenderError naming the file when it cannot.
PixelImage LoadPng(const std::filesystem::path& file);

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// The drawing area in pixels, as it is now (a window may have been resized).
    virtual PixelSize size() const = 0;
    /// Starts a frame cleared to `background`.
    virtual void BeginFrame(Color background) = 0;
    virtual void Draw(const DrawList& list) = 0;
    /// What the frame holds so far.
    virtual PixelImage ReadPixels() = 0;
    /// Ends the frame (a window shows it).
    virtual void EndFrame() = 0;
};

}  // namespace engine
