/*
 * Measures a curve once and then looks points up by length. The factories turn their input into
 * four-point segments, and the constructor cuts these into pieces, filling a table of running
 * lengths and a finer one within each piece. PointAt works back through them: fraction to
 * distance, to piece, to fine cut, to the parameter that Evaluate takes. Both tables hold the
 * pieces in the same order, segment after segment, and the index arithmetic depends on it.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace engine {

Path Path::CubicBezier(const std::vector<BezierSegment>& segments, int subdivisionsPerSegment) {
    std::vector<std::array<Vector3, 4>> controls;
    controls.reserve(segments.size());
    for (const BezierSegment& s : segments) controls.push_back({s.start, s.control1, s.control2, s.end});
    return Path(Kind::Bezier, std::move(controls), subdivisionsPerSegment);
}

Path Path::CatmullRom(const std::vector<Vector3>& points, int subdivisionsPerSegment) {
    if (points.size() < 2) {
        // One point is a path that stays there; none is an empty path.
        Path path(Kind::CatmullRom, {}, subdivisionsPerSegment);
        // With no segments the constructor returns early, so the point and the zero length are set
        // here. PointAt then answers from the points alone.
        path._points = points;
        path._cumulative = {0.0f};
        return path;
    }
    size_t n = points.size();
    auto at = [&](std::ptrdiff_t i) {
        // The mirrored neighbour gives the end segments their missing fourth point: for points at
        // x = 0 and x = 1, the one before the start is at 2 * 0 - 1 = -1.
        if (i < 0) return points[0] * 2 - points[1];
        if (static_cast<size_t>(i) >= n) return points[n - 1] * 2 - points[n - 2];
        return points[static_cast<size_t>(i)];
    };
    std::vector<std::array<Vector3, 4>> segments;
    // Segment i runs from point i to point i + 1, so n points make n - 1 segments.
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i)
        segments.push_back({at(i - 1), at(i), at(i + 1), at(i + 2)});
    return Path(Kind::CatmullRom, std::move(segments), subdivisionsPerSegment);
}

Path::Path(Kind kind, std::vector<std::array<Vector3, 4>> segments, int subdivisions)
    : _kind(kind), _segments(std::move(segments)), _subdivisions(std::max(1, subdivisions)) {
    if (_segments.empty()) return;
    _points.push_back(Evaluate(0, 0.0f));
    for (int i = 0; i < segmentCount(); ++i) _points.push_back(Evaluate(i, 1.0f));
    size_t pieces = _segments.size() * static_cast<size_t>(_subdivisions);
    _cumulative.reserve(pieces + 1);
    _withinPiece.reserve(pieces * (kFineCuts + 1));
    _cumulative.push_back(0.0f);
    const float step = 1.0f / static_cast<float>(_subdivisions);
    for (int i = 0; i < segmentCount(); ++i)
        for (int k = 0; k < _subdivisions; ++k) {
            float t0 = static_cast<float>(k) * step;
            Vector3 from = Evaluate(i, t0);
            // Each piece counts as a straight chord, so the total never exceeds the true length by
            // more than rounding. Two segments of 10 pieces give 21 entries.
            _cumulative.push_back(_cumulative.back() + Vector3::Distance(from, Evaluate(i, t0 + step)));
            // The fine measure of this piece, as shares of its own fine length.
            size_t first = _withinPiece.size();
            float run = 0;
            Vector3 previous = from;
            // Each piece stores kFineCuts + 1 = 9 entries, the first being 0; PointAt uses that
            // fixed stride.
            _withinPiece.push_back(0.0f);
            for (int j = 1; j <= kFineCuts; ++j) {
                Vector3 p = Evaluate(i, t0 + step * static_cast<float>(j) / kFineCuts);
                run += Vector3::Distance(previous, p);
                _withinPiece.push_back(run);
                previous = p;
            }
            // Dividing by the piece's own length makes its entries rise from 0 to 1. A piece that
            // does not move has no length to divide by, so it gets even shares.
            for (size_t j = first; j < _withinPiece.size(); ++j)
                _withinPiece[j] = run > 0 ? _withinPiece[j] / run : static_cast<float>(j - first) / kFineCuts;
        }
}

Vector3 Path::Evaluate(int index, float t) const {
    const auto& p = _segments[static_cast<size_t>(index)];
    if (_kind == Kind::Bezier) {
        if (t <= 0) return p[0];
        if (t >= 1) return p[3];
        // Repeated blending rather than the expanded polynomial: equal control points give exactly
        // that point, so a path from a point to itself stays on it.
        Vector3 a = Vector3::Lerp(p[0], p[1], t), b = Vector3::Lerp(p[1], p[2], t), c = Vector3::Lerp(p[2], p[3], t);
        Vector3 ab = Vector3::Lerp(a, b, t), bc = Vector3::Lerp(b, c, t);
        return Vector3::Lerp(ab, bc, t);
    }
    // The curve runs between the two middle points; the outer ones only shape its direction at
    // each end.
    if (t <= 0) return p[1];
    if (t >= 1) return p[2];
    float t2 = t * t, t3 = t2 * t;
    return (p[1] * 2 + (p[2] - p[0]) * t + (p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3]) * t2 +
            (p[1] * 3 - p[0] - p[2] * 3 + p[3]) * t3) *
           0.5f;
}

Vector3 Path::PointAt(float fraction) const {
    if (_points.empty()) return {};
    if (fraction >= 1) return _points.back();
    if (fraction <= 0 || _segments.empty()) return _points.front();
    float total = length();
    if (total <= 0) return _points.front();
    float distance = fraction * total;
    // The cut whose piece holds `distance`, then the share of that piece it has covered.
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), distance);
    // With cuts at 0, 2 and 5, distance 3 finds the cut at 5 and steps back to piece 1, of which
    // it covers a third. The upper limit keeps cut + 1 inside the table when rounding brings the
    // distance up to the total.
    size_t cut = static_cast<size_t>(std::clamp<std::ptrdiff_t>(it - _cumulative.begin() - 1, 0,
                                                                static_cast<std::ptrdiff_t>(_cumulative.size()) - 2));
    float piece = _cumulative[cut + 1] - _cumulative[cut];
    float share = piece > 0 ? std::clamp((distance - _cumulative[cut]) / piece, 0.0f, 1.0f) : 0.0f;
    // Where inside the piece that share of its length lies, by its fine measure.
    auto fine = _withinPiece.begin() + static_cast<std::ptrdiff_t>(cut * (kFineCuts + 1));
    // The search skips the first entry and stops before the last, so there is an entry on both
    // sides even for a share of 0 or 1.
    auto above = std::upper_bound(fine + 1, fine + kFineCuts, share);
    auto below = above - 1;
    float span = *above - *below;
    // A share of 0.3 between entry 2 at 0.2 and entry 3 at 0.4 gives 2.5 fine cuts.
    float local = static_cast<float>(below - fine) + (span > 0 ? (share - *below) / span : 0.0f);
    // With 10 subdivisions, cut 13 is piece 3 of segment 1; 4 fine cuts into it, t = (3 + 4 / 8) /
    // 10 = 0.35.
    int segment = static_cast<int>(cut) / _subdivisions;
    int within = static_cast<int>(cut) % _subdivisions;
    float t = (static_cast<float>(within) + local / kFineCuts) / static_cast<float>(_subdivisions);
    return Evaluate(segment, t);
}

}  // namespace engine
