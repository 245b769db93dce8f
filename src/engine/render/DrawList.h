#pragma once
// DrawList: one frame's drawing, in screen pixels (origin at the bottom left), in the order it is
// drawn: coloured triangles and text runs, each command naming the object it draws. The frame
// drawer fills it from the world and the interface; a backend plays it onto a window or an
// offscreen picture. Keeping the frame as data lets tests check what is drawn, and where, without
// any display.
//
// Edges are smoothed with a one-pixel fringe that fades to transparent (set `fringe` to 0 for hard
// edges): a convex polygon gets it all around, a ring on both of its borders.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Color color;
};

/// A text to draw, placed in a box by its alignment. A box without size is a point: the text is
/// placed around it by the alignment (MiddleCenter centres it there).
struct TextRun {
    std::string text;
    /// Height of a line in screen pixels.
    float pixelSize = 16;
    Rect box;
    Alignment alignment = Alignment::MiddleCenter;
    Color color;
    /// Lines longer than the box's width are broken at spaces.
    bool wrap = false;
};

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    /// The name of the object drawn.
    std::string source;
    /// Triangles: the range of indices(). Text: the index in texts() (count 1).
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

class DrawList {
public:
    /// Width of the smoothing fringe in pixels; 0 draws hard edges.
    float fringe = 1.0f;

    void Clear();

    /// A filled convex polygon (either winding). Fewer than three points, or no area, draw nothing.
    void AddConvexPolygon(std::string_view source, std::span<const Vector2> points, Color color);
    /// The band between two closed loops of as many points each, `inner` inside `outer`.
    void AddRing(std::string_view source, std::span<const Vector2> outer, std::span<const Vector2> inner, Color color);
    void AddText(std::string_view source, TextRun text);

    const std::vector<DrawVertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<TextRun>& texts() const { return _texts; }
    const std::vector<DrawCommand>& commands() const { return _commands; }

private:
    std::uint32_t AddVertex(Vector2 position, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Opens (or continues, when the last command drew the same source) a triangle command.
    void BeginTriangles(std::string_view source);
    void EndTriangles();

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<TextRun> _texts;
    std::vector<DrawCommand> _commands;
    std::vector<Vector2> _normals;  // scratch, kept to reuse its memory
    std::vector<Vector2> _innerNormals;
    std::vector<Vector2> _edges;
};

}  // namespace engine
