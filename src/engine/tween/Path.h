#pragma once
// Path: a curve through space that a tween can walk at even speed.
//
// A path is made of segments: cubic Bezier segments (start, two control points, end) or a
// Catmull-Rom spline through a list of points. Its length is measured by cutting every segment into
// a fixed number of straight pieces (10 by default for Bezier segments, 5 for Catmull-Rom), and a
// walk along it gives each piece its share of that length. Inside a piece the curve's own parameter
// runs unevenly (a Bezier segment whose control point sits on its end barely moves at first), so
// each piece is measured again more finely to find where on the curve a share of it lies. A point
// at an even share of the length thus moves at an even speed, and always lies on the curve itself.
// The first point of the path is exactly its start, the last exactly its end.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BezierSegment {
    Vector3 start, control1, control2, end;
};

class Path {
public:
    /// Consecutive segments; each should start where the previous one ends.
    static Path CubicBezier(const std::vector<BezierSegment>& segments, int subdivisionsPerSegment = 10);
    /// A spline through every point, in order. The two ends are extended by mirroring their
    /// neighbour, so the curve leaves the first point toward the second and arrives the same way.
    static Path CatmullRom(const std::vector<Vector3>& points, int subdivisionsPerSegment = 5);

    /// No points at all: a tween along it leaves its object where it is.
    bool empty() const { return _points.empty(); }
    int segmentCount() const { return static_cast<int>(_segments.size()); }
    /// The measured length: the sum of the straight pieces.
    float length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }
    Vector3 start() const { return _points.empty() ? Vector3{} : _points.front(); }
    Vector3 end() const { return _points.empty() ? Vector3{} : _points.back(); }
    /// The point at `fraction` of the length (clamped to 0..1): 0 is the start, 1 the end.
    Vector3 PointAt(float fraction) const;

private:
    enum class Kind { Bezier, CatmullRom };
    Path(Kind kind, std::vector<std::array<Vector3, 4>> segments, int subdivisions);
    static constexpr int kFineCuts = 8;
    /// The point of segment `index` at parameter t in 0..1.
    Vector3 Evaluate(int index, float t) const;

    Kind _kind = Kind::Bezier;
    std::vector<std::array<Vector3, 4>> _segments;  // Bezier: p0..p3; Catmull-Rom: the four spline points
    std::vector<Vector3> _points;                   // the start, then every segment's end
    std::vector<float> _cumulative;                 // length up to each cut, from 0
    std::vector<float> _withinPiece;                // per piece: share of its fine length at each fine cut
    int _subdivisions = 1;
};

}  // namespace engine
