#pragma once
// PixelPainter: plays a DrawList straight into a picture it keeps in memory, with our own
// rasteriser. It draws what the window's painter draws, the same way: triangles cover the pixels
// whose centres lie inside them (corners on whole pixels, shared edges drawn once), their colours
// blended over what is there; texts are SDL_ttf's pictures tinted and blended in. Nothing is made
// or freed per triangle, so a battle of a thousand units costs a few milliseconds. Internal to the
// render module: the offscreen backend draws with it.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/TextImages.h"

namespace engine {

class PixelPainter {
public:
    /// A picture of `size` pixels (at least 1 x 1); throws RenderError when the font in `fontFile`
    /// cannot be opened.
    PixelPainter(PixelSize size, const std::filesystem::path& fontFile);
    ~PixelPainter();

    PixelSize size() const { return {_width, _height}; }
    void Clear(Color background);
    void Draw(const DrawList& list);
    PixelImage ReadPixels() const;
    /// Forgets the texts that were not drawn for a while.
    void EndFrame() { _texts.EndFrame(); }

private:
    struct Point;  // a corner of the draw list as the rasteriser takes it
    struct Span;   // a row's run of pixels
    void FillTriangle(const Point& a, const Point& b, const Point& c);
    /// Fills the `triangles` triangles of `fan` (each sharing the first corner and an edge with the
    /// one before, as a convex polygon is cut) in one pass of rows, when they are one colour and
    /// still make a convex polygon on whole pixels: the same pixels, each blended once, as the
    /// triangles one by one. Returns false, drawing nothing, when they do not.
    bool FillConvexFan(const std::uint32_t* fan, std::uint32_t triangles);
    void DrawText(const TextRun& run);

    int _width;
    int _height;
    /// Rows from the top, one 0xAARRGGBB word a pixel.
    std::vector<std::uint32_t> _pixels;
    TextImages _texts;
    std::vector<Point> _points;  // scratch: the corners of the list being drawn
    std::vector<Point> _polygon;  // scratch: the corners of the fan being drawn
    std::vector<Span> _rows;      // scratch: its rows' runs
};

}  // namespace engine
