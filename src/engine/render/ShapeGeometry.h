#pragma once
// ShapeGeometry: turns a shape into convex pieces (and rings) that a DrawList can fill, and cuts
// them down to the part an interface image's fill amount shows.
//
// Outlines are built in the shape's own space, centred on the origin with y up, in the shape's
// units; the caller then maps every point to the screen (Map). Curves get more corners the larger
// they appear, from the pixels-per-unit hint.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shape.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Outlines {
public:
    struct Piece {
        /// A ring holds `count` points of its outer loop, then `count` of its inner loop.
        bool ring = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Clear();
    void AddConvex(std::span<const Vector2> points);
    void AddRing(std::span<const Vector2> outer, std::span<const Vector2> inner);
    void Append(const Outlines& other);

    /// Applies `map`, a function of a point to a point, to every point (the shape's space to the
    /// screen).
    template <class PointMap>
    void Map(const PointMap& map) {
        for (Vector2& p : _points) p = map(p);
    }
    /// Rotates every point about the origin, degrees counter-clockwise.
    void Rotate(float degrees);
    /// Keeps only what lies on the side of the line through `origin` that `normal` points to;
    /// rings are cut into convex bands first.
    void ClipToHalfPlane(Vector2 origin, Vector2 normal);
    /// Keeps the part of `area` that an image fill of `amount` shows: horizontal fills grow from
    /// the left, vertical ones from the bottom, radial ones clockwise from the top around its centre.
    void ClipToFill(const Rect& area, FillMethod method, float amount);

    /// Fills every piece into `list`.
    void Fill(DrawList& list, std::string_view source, Color color) const;

    std::span<const Vector2> points() const { return _points; }
    std::span<const Piece> pieces() const { return _pieces; }

private:
    void SplitRings();

    std::vector<Vector2> _points;
    std::vector<Piece> _pieces;
};

/// Appends `shape`, unrotated sizes first and then turned by its rotation, to `out`. A shape with
/// no area (a zero, negative or non-finite size) adds nothing.
void BuildShape(const ShapeDef& shape, float pixelsPerUnit, Outlines& out);

}  // namespace engine
