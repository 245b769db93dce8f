/*
 * Builds shapes as lists of convex polygons and rings, cuts them to a fill amount and hands them
 * to a DrawList. BuildShape makes one shape around the origin in scratch storage, turns it, then
 * appends it to the caller's Outlines. All points sit in one array, and each piece is a range in
 * it, so whatever adds or joins pieces must keep the ranges in step. Clipping works on convex
 * polygons alone, which is why rings are split into quads before the first cut.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Curves are cut into straight pieces about this many pixels long.
constexpr float kCurvePiecePixels = 6.0f;
constexpr int kMinCircleCorners = 12;
constexpr int kMaxCircleCorners = 96;
constexpr int kMaxPolygonSides = 256;

float NonNegative(float v) { return v > 0 ? v : 0.0f; }  // NaN is 0 too

// A radius of 50 pixels gives 314.2 / 6, rounded up to 53 corners; one of 5 pixels would give 6
// and is raised to 12. The clamp comes before the cast so that a huge radius cannot overflow the
// int.
int CircleCorners(float radiusPixels) {
    float corners = std::ceil(2.0f * kPi * radiusPixels / kCurvePiecePixels);
    return static_cast<int>(std::clamp(corners, float(kMinCircleCorners), float(kMaxCircleCorners)));
}

/// `corners` points on the ellipse of half-axes (rx, ry), the first at `startDegrees`,
/// counter-clockwise.
void Ellipse(float rx, float ry, int corners, float startDegrees, std::vector<Vector2>& out) {
    out.clear();
    for (int i = 0; i < corners; ++i) {
        float a = (startDegrees + 360.0f * float(i) / float(corners)) * kPi / 180.0f;
        out.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
}

void Box(float x0, float y0, float x1, float y1, std::vector<Vector2>& out) {
    out = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

void RoundedBox(float w, float h, float radius, float pixelsPerUnit, std::vector<Vector2>& out) {
    out.clear();
    const int perCorner = std::clamp(int(std::ceil(0.5f * kPi * radius * pixelsPerUnit / kCurvePiecePixels)), 2, 24);
    // Counter-clockwise from the top right, matching the quarter turn that each corner's angles
    // start from: 0, 90, 180 and 270 degrees.
    const Vector2 centres[] = {{w / 2 - radius, h / 2 - radius},
                               {-w / 2 + radius, h / 2 - radius},
                               {-w / 2 + radius, -h / 2 + radius},
                               {w / 2 - radius, -h / 2 + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= perCorner; ++i) {
            float a = (90.0f * float(corner) + 90.0f * float(i) / float(perCorner)) * kPi / 180.0f;
            out.push_back(centres[corner] + Vector2{radius * std::cos(a), radius * std::sin(a)});
        }
}

Vector2 Rotated(Vector2 p, float cosA, float sinA) { return {p.x * cosA - p.y * sinA, p.x * sinA + p.y * cosA}; }

/// Sutherland-Hodgman against one half-plane: the part of a convex polygon where
/// dot(normal, p - origin) >= 0 (still convex).
void ClipConvex(std::span<const Vector2> in, Vector2 origin, Vector2 normal, std::vector<Vector2>& out) {
    // `out` is cleared before `in` is read, so `in` must not view the same vector.
    out.clear();
    const size_t n = in.size();
    auto side = [&](Vector2 p) { return normal.x * (p.x - origin.x) + normal.y * (p.y - origin.y); };
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = in[i], b = in[(i + 1) % n];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        // The edge crosses the line, so one distance is negative and the other is not, and the
        // divisor cannot be zero. With sa = 3 and sb = -1 the crossing lies 3/4 of the way from a
        // to b.
        if ((sa >= 0) != (sb >= 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
    }
}

/// Clockwise from straight up.
Vector2 DialDirection(float degrees) {
    float a = degrees * kPi / 180.0f;
    // Sine and cosine trade places compared with the usual angle: 0 degrees gives (0, 1), 90 gives
    // (1, 0).
    return {std::sin(a), std::cos(a)};
}

}  // namespace

void Outlines::Clear() {
    _points.clear();
    _pieces.clear();
}

void Outlines::AddConvex(std::span<const Vector2> points) {
    // Also how a piece that was clipped away entirely disappears: its empty loop is not stored.
    if (points.size() < 3) return;
    _pieces.push_back({false, std::uint32_t(_points.size()), std::uint32_t(points.size())});
    _points.insert(_points.end(), points.begin(), points.end());
}

void Outlines::AddRing(std::span<const Vector2> outer, std::span<const Vector2> inner) {
    // One count describes both loops, so they must have equally many points, and corner i of one
    // pairs with corner i of the other.
    if (outer.size() < 3 || inner.size() != outer.size()) return;
    _pieces.push_back({true, std::uint32_t(_points.size()), std::uint32_t(outer.size())});
    _points.insert(_points.end(), outer.begin(), outer.end());
    _points.insert(_points.end(), inner.begin(), inner.end());
}

void Outlines::Append(const Outlines& other) {
    // Taken before the points are inserted: with 4 points already here, an appended piece that
    // started at 0 starts at 4. `other` must be a different object, since its vectors are read
    // while these grow.
    const auto offset = std::uint32_t(_points.size());
    _points.insert(_points.end(), other._points.begin(), other._points.end());
    for (Piece piece : other._pieces) {
        piece.first += offset;
        _pieces.push_back(piece);
    }
}

void Outlines::Rotate(float degrees) {
    if (!std::isfinite(degrees) || degrees == 0) return;
    float a = degrees * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    for (Vector2& p : _points) p = Rotated(p, c, s);
}

void Outlines::SplitRings() {
    if (std::none_of(_pieces.begin(), _pieces.end(), [](const Piece& p) { return p.ring; })) return;
    Outlines split;
    for (const Piece& piece : _pieces) {
        std::span<const Vector2> loop(_points.data() + piece.first, piece.ring ? 2 * piece.count : piece.count);
        if (!piece.ring) {
            split.AddConvex(loop);
            continue;
        }
        // Each quad joins an outer edge to the matching inner edge, and j wraps to close the ring.
        // With n = 12, the last quad uses points 11, 0, 12 and 23.
        for (std::uint32_t i = 0, n = piece.count; i < n; ++i) {
            std::uint32_t j = (i + 1) % n;
            const Vector2 band[] = {loop[i], loop[j], loop[n + j], loop[n + i]};
            split.AddConvex(band);
        }
    }
    *this = std::move(split);
}

void Outlines::ClipToHalfPlane(Vector2 origin, Vector2 normal) {
    // A cut ring is in general no longer a ring, and ClipConvex takes a single convex loop.
    SplitRings();
    Outlines kept;
    std::vector<Vector2> clipped;
    for (const Piece& piece : _pieces) {
        ClipConvex(std::span<const Vector2>(_points.data() + piece.first, piece.count), origin, normal, clipped);
        kept.AddConvex(clipped);
    }
    *this = std::move(kept);
}

void Outlines::ClipToFill(const Rect& area, FillMethod method, float amount) {
    if (amount >= 1.0f) return;
    // Written as a negation so that NaN also clears everything.
    if (!(amount > 0.0f)) {
        Clear();
        return;
    }
    switch (method) {
        case FillMethod::Horizontal:
            // The normal points left, so what lies left of the edge stays: x = 10, width 200 and
            // amount 0.25 keep everything up to x = 60.
            ClipToHalfPlane({area.x + amount * area.width, 0}, {-1, 0});
            return;
        case FillMethod::Vertical:
            ClipToHalfPlane({0, area.y + amount * area.height}, {0, -1});
            return;
        case FillMethod::Radial360: {
            // A wedge of at most half a turn is convex: the part clockwise of its first side and
            // anticlockwise of its last. A larger fill is two such wedges.
            const Vector2 centre = area.center();
            auto keepWedge = [&centre](Outlines& outlines, float from, float to) {
                Vector2 a = DialDirection(from), b = DialDirection(to);
                // The first normal is `a` turned a quarter clockwise, the second `b` turned a
                // quarter anticlockwise. From 0 to 90 degrees they are (1, 0) and (0, 1), which
                // keeps the top right quarter.
                outlines.ClipToHalfPlane(centre, {a.y, -a.x});
                outlines.ClipToHalfPlane(centre, {-b.y, b.x});
            };
            const float sweep = amount * 360.0f;
            if (sweep <= 180.0f) {
                keepWedge(*this, 0, sweep);
                return;
            }
            // Copied before the first cut, which discards the left half. An amount of 0.75 sweeps
            // 270 degrees: the right half comes from this object, the bottom left quarter from the
            // copy.
            Outlines rest = *this;
            keepWedge(*this, 0, 180.0f);
            keepWedge(rest, 180.0f, sweep);
            Append(rest);
            return;
        }
    }
}

void Outlines::Fill(DrawList& list, std::string_view source, Color color) const {
    for (const Piece& piece : _pieces) {
        std::span<const Vector2> loop(_points.data() + piece.first, piece.count);
        if (piece.ring)
            list.AddRing(source, loop,
                         std::span<const Vector2>(_points.data() + piece.first + piece.count, piece.count), color);
        else
            list.AddConvexPolygon(source, loop, color);
    }
}

void BuildShape(const ShapeDef& shape, float pixelsPerUnit, Outlines& out) {
    const float w = NonNegative(shape.size.x), h = NonNegative(shape.size.y);
    // NaN and negative sizes have already become 0 here; infinite ones are caught by isfinite.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) return;
    const float detail = pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0f;
    const float radiusPixels = std::max(w, h) * 0.5f * detail;
    // Kept from call to call to reuse their memory: a battle builds thousands of shapes a frame.
    thread_local Outlines piece;
    thread_local std::vector<Vector2> loop, inner;
    // The scratch still holds the previous call's shape on this thread.
    piece.Clear();
    switch (shape.kind) {
        case ShapeKind::Circle:
            Ellipse(w / 2, h / 2, CircleCorners(radiusPixels), 0, loop);
            piece.AddConvex(loop);
            break;
        case ShapeKind::Rectangle:
        case ShapeKind::Line:
            Box(-w / 2, -h / 2, w / 2, h / 2, loop);
            piece.AddConvex(loop);
            break;
        case ShapeKind::RoundedRectangle: {
            float radius = std::min(NonNegative(shape.cornerRadius), std::min(w, h) / 2);
            // A radius under half a pixel would not show, so four corners are enough.
            if (radius * detail < 0.5f)
                Box(-w / 2, -h / 2, w / 2, h / 2, loop);
            else
                RoundedBox(w, h, radius, detail, loop);
            piece.AddConvex(loop);
            break;
        }
        case ShapeKind::Polygon:
            // Starting at 90 degrees puts the first corner at the top.
            Ellipse(w / 2, h / 2, std::clamp(shape.sides, 3, kMaxPolygonSides), 90.0f, loop);
            piece.AddConvex(loop);
            break;
        case ShapeKind::Arrow: {
            // The head is three shafts wide and at most 40 % of the length; the shaft runs a
            // little into it so that no gap shows between the two.
            const float headLength = std::min(w * 0.4f, h * 3.0f), headWidth = h * 3.0f;
            const float neck = w / 2 - headLength;
            Box(-w / 2, -h / 2, std::min(neck + h * 0.5f, w / 2), h / 2, loop);
            piece.AddConvex(loop);
            const Vector2 head[] = {{neck, -headWidth / 2}, {w / 2, 0}, {neck, headWidth / 2}};
            piece.AddConvex(head);
            break;
        }
        case ShapeKind::Ring: {
            const float band = std::min(NonNegative(shape.thickness), std::min(w, h) / 2);
            // Shared by both loops, because AddRing drops loops of unequal length.
            const int corners = CircleCorners(radiusPixels);
            Ellipse(w / 2, h / 2, corners, 0, loop);
            if (band >= std::min(w, h) / 2) {
                piece.AddConvex(loop);  // the band fills it: a disc
            } else if (band > 0) {
                Ellipse(w / 2 - band, h / 2 - band, corners, 0, inner);
                piece.AddRing(loop, inner);
            }
            break;
        }
    }
    // Only the scratch is turned, so shapes already in `out` keep their place.
    piece.Rotate(shape.rotation);
    out.Append(piece);
}

}  // namespace engine
