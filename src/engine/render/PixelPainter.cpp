#include "engine/render/PixelPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ColorBytes.h"

namespace engine {
namespace {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

Rgba Bytes(Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

std::uint32_t Word(Rgba c) {
    return std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | std::uint32_t(c.b);
}

/// A triangle's corner on whole pixels, counted in half pixels so that the centres of pixels
/// (where coverage is sampled) are whole numbers too.
struct Corner {
    std::int64_t x = 0, y = 0;
};

// Corners farther off the picture than this are drawn from there: the part on the picture is the
// same, and the arithmetic cannot overflow.
constexpr float kFarOff = float(1 << 22);

/// Corners land on the pixel their position falls in, toward zero, as SDL's renderers place them.
std::int64_t Snap(float v) { return std::int64_t(std::isnan(v) ? 0.0f : std::clamp(v, -kFarOff, kFarOff)) * 2; }

// A triangle whose box on the picture has at most this many pixels, plus this many a row, has its
// pixels tested one by one; a larger one has its edges walked row by row.
constexpr std::int64_t kScannedBoxPixels = 32;
constexpr std::int64_t kScannedBoxPixelsPerRow = 4;

/// Twice the signed area of (a, b, p): which side of the edge a -> b the point p lies on.
std::int64_t Cross(Corner a, Corner b, std::int64_t px, std::int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

/// The top-left rule: a pixel centre exactly on an edge belongs to the triangle when the edge is a
/// top or left edge, so two triangles sharing an edge draw its pixels once.
bool TopLeft(Corner a, Corner b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

/// Division by one positive number, rounded toward zero for sums that are not negative, as an
/// integer division would give it, by a multiplication and a correction.
class ExactDivider {
public:
    ExactDivider() = default;
    explicit ExactDivider(std::int64_t divisor) : _divisor(divisor), _inverse(1.0 / double(divisor)) {}
    int operator()(std::int64_t n) const {
        std::int64_t q = std::int64_t(double(n) * _inverse);
        if (q * _divisor > n) --q;
        else if ((q + 1) * _divisor <= n) ++q;
        return int(q);
    }
    /// n / divisor rounded down, whatever n's sign.
    std::int64_t Floor(std::int64_t n) const {
        std::int64_t q = std::int64_t(double(n) * _inverse);
        while (q * _divisor > n) --q;
        while ((q + 1) * _divisor <= n) ++q;
        return q;
    }

private:
    std::int64_t _divisor = 1;
    double _inverse = 1;
};

/// Where one edge of a triangle bounds each row's run of pixels: the edge function at the row's
/// first pixel is w, it grows by `stepX` a pixel and by `stepY` a row, and the pixels with w + x *
/// stepX >= 0 are inside. The bound is walked from row to row as a quotient and remainder, so the
/// rows cost no division.
class EdgeBound {
public:
    EdgeBound(std::int64_t w, std::int64_t stepX, std::int64_t stepY) {
        // Both quotients share the divisor: it is inverted once.
        if (stepX > 0) {
            // Inside from ceil(-w / stepX): kept as -w = q * stepX - r, 0 <= r < stepX.
            _kind = Kind::From;
            _divisor = stepX;
            const ExactDivider divide(stepX);
            _q = -divide.Floor(w);
            _r = _q * stepX + w;
            _dq = divide.Floor(-stepY);
            _dr = -stepY - _dq * stepX;
        } else if (stepX < 0) {
            // Inside up to floor(w / -stepX): kept as w = q * -stepX + r, 0 <= r < -stepX.
            _kind = Kind::To;
            _divisor = -stepX;
            const ExactDivider divide(_divisor);
            _q = divide.Floor(w);
            _r = w - _q * _divisor;
            _dq = divide.Floor(stepY);
            _dr = stepY - _dq * _divisor;
        } else {
            _kind = Kind::Row;
            _q = w;
            _dq = stepY;
        }
    }

    /// Narrows [from, to) to this edge's inside on the current row.
    void Clip(std::int64_t& from, std::int64_t& to) const {
        switch (_kind) {
            case Kind::From: from = std::max(from, _q); break;
            case Kind::To: to = std::min(to, _q + 1); break;
            case Kind::Row:
                if (_q < 0) to = from;
                break;
        }
    }

    void NextRow() {
        _q += _dq;
        if (_kind == Kind::From) {
            _r -= _dr;
            if (_r < 0) {
                _r += _divisor;
                ++_q;
            }
        } else if (_kind == Kind::To) {
            _r += _dr;
            if (_r >= _divisor) {
                _r -= _divisor;
                ++_q;
            }
        }
    }

private:
    enum class Kind { From, To, Row };
    Kind _kind;
    std::int64_t _divisor = 1, _q = 0, _r = 0, _dq = 0, _dr = 0;
};

/// `c` over the pixel `d`: each channel, alpha included, is c's weighed by its alpha plus d's
/// weighed by the rest, in 8-bit steps (a translucent layer leaves the pixel a little less
/// than opaque, as SDL's software blending does, so the pictures match the earlier ones).
inline void BlendOver(std::uint32_t& d, Rgba c) {
    if (c.a == 0) return;
    if (c.a == 255) {
        d = Word(c);
        return;
    }
    // Two channels at a time, 16 bits apart: no product passes 16 bits, and no sum 8.
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    const std::uint32_t keep = std::uint32_t(255 - c.a), a = std::uint32_t(c.a);
    const std::uint32_t redBlue = ((d & kLanes) * keep >> 8 & kLanes) +
                                  ((std::uint32_t(c.r) << 16 | std::uint32_t(c.b)) * a >> 8 & kLanes);
    const std::uint32_t alphaGreen = ((d >> 8 & kLanes) * keep >> 8 & kLanes) +
                                     ((a * 255 >> 8) << 16 | (std::uint32_t(c.g) * a >> 8));
    d = alphaGreen << 8 | redBlue;
}

/// BlendOver of one colour along a run of pixels. Every channel, alpha included, keeps the same
/// share of what is there, so the run is scaled byte by byte (a loop the compiler turns into
/// vector instructions) and the colour's share added to each pixel; no byte can carry into the
/// next, since the two shares never sum past 255.
void BlendSpan(std::uint32_t* pixels, size_t count, Rgba c) {
    if (c.a == 0) return;
    if (c.a == 255) {
        std::fill(pixels, pixels + count, Word(c));
        return;
    }
    const unsigned keep = unsigned(255 - c.a);
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    for (size_t i = 0; i < count * 4; ++i) bytes[i] = std::uint8_t((bytes[i] * keep) >> 8);
    const std::uint32_t share = Word({(c.r * c.a) >> 8, (c.g * c.a) >> 8, (c.b * c.a) >> 8, (c.a * 255) >> 8});
    for (size_t i = 0; i < count; ++i) pixels[i] += share;
}

/// A text's pixel (white, `coverage` its alpha) tinted by `tint` and laid over `d`.
void BlendTinted(std::uint32_t& d, int coverage, Rgba tint) {
    if (tint == Rgba{255, 255, 255, 255}) {
        BlendOver(d, {255, 255, 255, coverage});
        return;
    }
    const int a = coverage * tint.a / 255;
    auto channel = [&](int shift, int s) {
        if (a < 255) s = s * a / 255;
        return std::uint32_t(s + ((255 - a) * int(d >> shift & 0xFF)) / 255) << shift;
    };
    const int alpha = a + ((255 - a) * int(d >> 24)) / 255;
    d = std::uint32_t(alpha) << 24 | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

/// The four channels' sums of three corners' colours, each weighed by an edge function.
struct ColorSums {
    std::int64_t r = 0, g = 0, b = 0, a = 0;

    static ColorSums Of(const Rgba (&colors)[3], const std::int64_t (&weights)[3]) {
        ColorSums sums;
        for (int i = 0; i < 3; ++i) {
            sums.r += weights[i] * colors[i].r;
            sums.g += weights[i] * colors[i].g;
            sums.b += weights[i] * colors[i].b;
            sums.a += weights[i] * colors[i].a;
        }
        return sums;
    }
    void Add(const ColorSums& step) {
        r += step.r;
        g += step.g;
        b += step.b;
        a += step.a;
    }
};

/// Blends runs of a triangle's rows with its colour: one colour, or its corners' colours each
/// weighed by the edge function facing it.
class SpanPainter {
public:
    SpanPainter(const Rgba (&colors)[3], const std::int64_t (&row)[3], const std::int64_t (&stepX)[3],
                const std::int64_t (&stepY)[3], std::int64_t area)
        : _colors(colors), _row(row), _stepX(stepX), _stepY(stepY) {
        auto same = [&](int Rgba::*channel) {
            return colors[0].*channel == colors[1].*channel && colors[1].*channel == colors[2].*channel;
        };
        // A smoothed edge fades only its alpha: a channel equal at the three corners is that value
        // everywhere (its weights sum to the area), without dividing.
        _sameColor = same(&Rgba::r) && same(&Rgba::g) && same(&Rgba::b);
        _uniform = _sameColor && same(&Rgba::a);
        if (_uniform) return;
        _divide = ExactDivider(area);
        _area = area;
        if (_sameColor) {
            // Only the alpha sum is weighed (the other channels are the corners' own).
            const std::int64_t step = AlphaSum(stepX);
            _alphaStep.quotient = _divide.Floor(step);
            _alphaStep.remainder = step - _alphaStep.quotient * area;
        } else {
            _step = ColorSums::Of(colors, stepX);  // across a row, each sum grows by a fixed step
        }
    }

    /// The pixels [from, to) of the box's row y, which starts at `pixels`.
    void operator()(std::uint32_t* pixels, std::int64_t y, std::int64_t from, std::int64_t to) const {
        const Rgba& c = _colors[0];
        if (_uniform) {
            BlendSpan(pixels + from, size_t(to - from), c);
            return;
        }
        const std::int64_t at[3] = {_row[0] + y * _stepY[0] + from * _stepX[0],
                                    _row[1] + y * _stepY[1] + from * _stepX[1],
                                    _row[2] + y * _stepY[2] + from * _stepX[2]};
        if (_sameColor) {
            // Only the alpha changes along the run: its quotient and remainder are stepped, exactly.
            const std::int64_t sum = AlphaSum(at);
            std::int64_t alpha = _divide(sum), rest = sum - alpha * _area;
            for (std::int64_t x = from; x < to; ++x) {
                BlendOver(pixels[x], {c.r, c.g, c.b, int(alpha)});
                alpha += _alphaStep.quotient;
                rest += _alphaStep.remainder;
                if (rest >= _area) {
                    rest -= _area;
                    ++alpha;
                }
            }
        } else {
            ColorSums sums = ColorSums::Of(_colors, at);
            for (std::int64_t x = from; x < to; ++x, sums.Add(_step))
                BlendOver(pixels[x], {_divide(sums.r), _divide(sums.g), _divide(sums.b), _divide(sums.a)});
        }
    }

private:
    std::int64_t AlphaSum(const std::int64_t (&weights)[3]) const {
        return weights[0] * _colors[0].a + weights[1] * _colors[1].a + weights[2] * _colors[2].a;
    }

    const Rgba (&_colors)[3];
    const std::int64_t (&_row)[3];
    const std::int64_t (&_stepX)[3];
    const std::int64_t (&_stepY)[3];
    ExactDivider _divide;
    ColorSums _step;
    std::int64_t _area = 1;
    struct {
        std::int64_t quotient = 0, remainder = 0;  // the alpha sum's step over the area, 0 <= remainder < area
    } _alphaStep;
    bool _sameColor = false;
    bool _uniform = false;
};

}  // namespace

namespace {

/// Whether three corners have one colour and differ in alpha alone: a piece of a smoothed edge.
bool OnlyAlphaDiffers(const Rgba (&c)[3]) {
    return c[0].r == c[1].r && c[0].g == c[1].g && c[0].b == c[1].b && c[1].r == c[2].r && c[1].g == c[2].g &&
           c[1].b == c[2].b && !(c[0].a == c[1].a && c[1].a == c[2].a);
}

/// Fills a triangle with a small box whose corners differ only in alpha, testing each pixel of
/// the box: `edge` holds the edge functions (top-left bias included) at the box's first pixel.
/// A covered pixel's alpha is the corners' alphas weighed by the unbiased edge functions there,
/// over the area, as the span painter weighs them; here the weighed sum is stepped along with the
/// edge functions, which saves that painter's setup on the many pieces of smoothed edges.
void FadeSmallBox(std::uint32_t* first, std::int64_t stride, std::int64_t width, std::int64_t rows,
                  const std::int64_t (&edge)[3], const std::int64_t (&bias)[3], const std::int64_t (&stepX)[3],
                  const std::int64_t (&stepY)[3], const Rgba (&colors)[3], std::int64_t area) {
    const ExactDivider divide(area);
    const std::int64_t a0 = colors[0].a, a1 = colors[1].a, a2 = colors[2].a;
    const std::int64_t sumStepX = a0 * stepX[0] + a1 * stepX[1] + a2 * stepX[2];
    const std::int64_t unbias = -(a0 * bias[0] + a1 * bias[1] + a2 * bias[2]);
    const Rgba& c = colors[0];
    std::int64_t w0 = edge[0], w1 = edge[1], w2 = edge[2];
    for (std::int64_t y = 0; y < rows; ++y, w0 += stepY[0], w1 += stepY[1], w2 += stepY[2]) {
        std::int64_t x = 0, e0 = w0, e1 = w1, e2 = w2;
        // The steps are written out in both loops (not in a shared lambda) so that every compiler
        // sees the loop conditions' variables change.
        for (; x < width && (e0 | e1 | e2) < 0; ++x) e0 += stepX[0], e1 += stepX[1], e2 += stepX[2];
        if (x == width) continue;
        // Inside, every edge function is at least zero: the sum is too, and at most 255 areas.
        std::int64_t sum = a0 * e0 + a1 * e1 + a2 * e2 + unbias;
        std::uint32_t* const pixels = first + y * stride;
        for (; x < width && (e0 | e1 | e2) >= 0; ++x, e0 += stepX[0], e1 += stepX[1], e2 += stepX[2], sum += sumStepX)
            BlendOver(pixels[x], {c.r, c.g, c.b, divide(sum)});
    }
}

}  // namespace

struct PixelPainter::Point {
    Corner corner;
    Rgba color;
};

struct PixelPainter::Span {
    std::int64_t from = 0, to = 0;
};

namespace {

/// How many triangles from `at` on (before `end`) make a fan: each shares the first corner of the
/// first and the last edge of the one before it.
std::uint32_t FanLength(const std::vector<std::uint32_t>& indices, std::uint32_t at, std::uint32_t end) {
    std::uint32_t triangles = 1;
    for (std::uint32_t next = at + 3; next + 2 < end; next += 3, ++triangles)
        if (indices[next] != indices[at] || indices[next + 1] != indices[next - 1]) break;
    return triangles;
}

}  // namespace

PixelPainter::PixelPainter(PixelSize size, const std::filesystem::path& fontFile)
    : _width(std::max(size.width, 1)),
      _height(std::max(size.height, 1)),
      _pixels(size_t(_width) * size_t(_height)),
      _texts(fontFile) {}

PixelPainter::~PixelPainter() = default;

void PixelPainter::Clear(Color background) { std::fill(_pixels.begin(), _pixels.end(), Word(Bytes(background))); }

void PixelPainter::Draw(const DrawList& list) {
    // Each corner is placed and its colour made bytes once, however many triangles share it.
    const float h = float(_height);  // the draw list measures from the bottom; rows run from the top
    _points.resize(list.vertices().size());
    // A shape's corners take turns between its colour and the transparent edge of its fringe:
    // the last two colours seen are kept made into bytes.
    Color seen[2];
    Rgba bytes[2] = {Bytes(seen[0]), Bytes(seen[1])};
    int older = 0;
    for (size_t i = 0; i < _points.size(); ++i) {
        const DrawVertex& v = list.vertices()[i];
        int slot = v.color == seen[0] ? 0 : v.color == seen[1] ? 1 : -1;
        if (slot < 0) {
            slot = older;
            older = 1 - older;
            seen[slot] = v.color;
            bytes[slot] = Bytes(v.color);
        }
        _points[i] = {{Snap(v.position.x), Snap(h - v.position.y)}, bytes[slot]};
    }
    const auto& indices = list.indices();
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Text) {
            DrawText(list.texts()[command.first]);
            continue;
        }
        const std::uint32_t end = command.first + command.count;
        for (std::uint32_t i = command.first; i + 2 < end;) {
            // A polygon's fan is filled whole where it can be: most of a frame's triangles are
            // pieces of units' bodies, and each costs a setup of its own.
            const std::uint32_t fan = FanLength(indices, i, end);
            if (fan > 1 && FillConvexFan(indices.data() + i, fan)) {
                i += 3 * fan;
                continue;
            }
            for (const std::uint32_t last = i + 3 * fan; i < last; i += 3)
                FillTriangle(_points[indices[i]], _points[indices[i + 1]], _points[indices[i + 2]]);
        }
    }
}

bool PixelPainter::FillConvexFan(const std::uint32_t* fan, std::uint32_t triangles) {
    const Rgba color = _points[fan[0]].color;
    if (!(_points[fan[1]].color == color)) return false;
    for (std::uint32_t t = 0; t < triangles; ++t)
        if (!(_points[fan[3 * t + 2]].color == color)) return false;
    // The polygon's corners in order: the shared corner, then the far edge of each triangle.
    _polygon.clear();
    _polygon.push_back(_points[fan[0]]);
    _polygon.push_back(_points[fan[1]]);
    for (std::uint32_t t = 0; t < triangles; ++t) _polygon.push_back(_points[fan[3 * t + 2]]);

    // Every triangle must keep its area and the winding of the first, and the polygon must turn
    // the same way at every corner (or run straight on) and go round once: then no two triangles
    // overlap, and each row of the polygon is one run between one edge on its left and one on its
    // right. Whole-pixel corners can break that for a thin or tiny polygon, drawn triangle by
    // triangle instead.
    const Corner apex = _polygon[0].corner;
    const std::int64_t area = Cross(apex, _polygon[1].corner, _polygon[2].corner.x, _polygon[2].corner.y);
    if (area == 0) return false;
    const bool clockwise = area > 0;
    for (size_t i = 2; i + 1 < _polygon.size(); ++i) {
        const std::int64_t a = Cross(apex, _polygon[i].corner, _polygon[i + 1].corner.x, _polygon[i + 1].corner.y);
        if (a == 0 || (a > 0) != clockwise) return false;
    }
    const size_t n = _polygon.size();
    int turnsOfX = 0, lastX = 0;
    for (size_t i = 0; i < n; ++i) {
        const Corner a = _polygon[(i + n - 1) % n].corner, b = _polygon[i].corner, c = _polygon[(i + 1) % n].corner;
        const std::int64_t inX = b.x - a.x, inY = b.y - a.y, outX = c.x - b.x, outY = c.y - b.y;
        const std::int64_t turn = inX * outY - inY * outX;
        if (turn == 0 ? inX * outX + inY * outY <= 0 : (turn > 0) != clockwise) return false;
        const int x = outX > 0 ? 1 : outX < 0 ? -1 : 0;
        if (x != 0) {
            if (lastX != 0 && x != lastX) ++turnsOfX;
            lastX = x;
        }
    }
    // Counted round the loop, the closing change (from the last edge back to the first) included.
    for (size_t i = 0; i < n; ++i) {
        const std::int64_t outX = _polygon[(i + 1) % n].corner.x - _polygon[i].corner.x;
        if (outX != 0) {
            if ((outX > 0 ? 1 : -1) != lastX) ++turnsOfX;
            break;
        }
    }
    if (turnsOfX != 2) return false;
    if (color.a == 0) return true;  // nothing to blend

    std::int64_t minX = apex.x, maxX = apex.x, minY = apex.y, maxY = apex.y;
    for (const Point& p : _polygon) {
        minX = std::min(minX, p.corner.x), maxX = std::max(maxX, p.corner.x);
        minY = std::min(minY, p.corner.y), maxY = std::max(maxY, p.corner.y);
    }
    const std::int64_t left = std::max<std::int64_t>(minX >> 1, 0), top = std::max<std::int64_t>(minY >> 1, 0);
    const std::int64_t right = std::min<std::int64_t>(maxX >> 1, _width);
    const std::int64_t bottom = std::min<std::int64_t>(maxY >> 1, _height);
    if (left >= right || top >= bottom) return true;

    // Each row is bounded by the edges that cross it; a level edge is the polygon's top or bottom
    // and crosses no row of pixel centres (corners lie between them).
    _rows.assign(size_t(bottom - top), Span{0, right - left});
    const std::int64_t sign = clockwise ? 1 : -1;
    for (size_t i = 0; i < n; ++i) {
        const Corner a = _polygon[i].corner, b = _polygon[(i + 1) % n].corner;
        if (a.y == b.y) continue;
        const std::int64_t from = std::max<std::int64_t>(std::min(a.y, b.y) >> 1, top);
        const std::int64_t to = std::min<std::int64_t>(std::max(a.y, b.y) >> 1, bottom);
        if (from >= to) continue;
        const std::int64_t bias = TopLeft(a, b, clockwise) ? 0 : -1;
        EdgeBound bound(sign * Cross(a, b, left * 2 + 1, from * 2 + 1) + bias, sign * (a.y - b.y) * 2,
                        sign * (b.x - a.x) * 2);
        for (std::int64_t y = from; y < to; ++y, bound.NextRow()) {
            Span& row = _rows[size_t(y - top)];
            bound.Clip(row.from, row.to);
        }
    }
    std::uint32_t* const first = _pixels.data() + top * _width + left;
    for (size_t y = 0; y < _rows.size(); ++y)
        if (_rows[y].from < _rows[y].to)
            BlendSpan(first + std::int64_t(y) * _width + _rows[y].from, size_t(_rows[y].to - _rows[y].from), color);
    return true;
}

void PixelPainter::FillTriangle(const Point& p0, const Point& p1, const Point& p2) {
    const Corner c0 = p0.corner, c1 = p1.corner, c2 = p2.corner;
    std::int64_t area = Cross(c0, c1, c2.x, c2.y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    area = std::abs(area);

    // The pixels of the bounding box that are on the picture.
    const std::int64_t left = std::max<std::int64_t>(std::min({c0.x, c1.x, c2.x}) >> 1, 0);
    const std::int64_t top = std::max<std::int64_t>(std::min({c0.y, c1.y, c2.y}) >> 1, 0);
    const std::int64_t right = std::min<std::int64_t>(std::max({c0.x, c1.x, c2.x}) >> 1, _width);
    const std::int64_t bottom = std::min<std::int64_t>(std::max({c0.y, c1.y, c2.y}) >> 1, _height);
    if (left >= right || top >= bottom) return;

    // Edge functions at the centre of the box's first pixel and their steps per pixel, signed so
    // that inside is where all three are at least zero (after the top-left bias).
    const std::int64_t sign = clockwise ? 1 : -1;
    const Corner corners[3] = {c0, c1, c2};
    std::int64_t row[3], stepX[3], stepY[3], bias[3];
    for (int e = 0; e < 3; ++e) {
        const Corner a = corners[(e + 1) % 3], b = corners[(e + 2) % 3];
        row[e] = sign * Cross(a, b, left * 2 + 1, top * 2 + 1);
        stepX[e] = sign * (a.y - b.y) * 2;
        stepY[e] = sign * (b.x - a.x) * 2;
        bias[e] = TopLeft(a, b, clockwise) ? 0 : -1;
    }
    const Rgba colors[3] = {p0.color, p1.color, p2.color};
    const std::int64_t width = right - left;
    std::uint32_t* const first = _pixels.data() + top * _width + left;

    const std::int64_t rows = bottom - top;
    // Coverage is tested on the edge functions with the top-left bias; colours weigh without it.
    const std::int64_t edge[3] = {row[0] + bias[0], row[1] + bias[1], row[2] + bias[2]};
    if (width * rows <= kScannedBoxPixels + kScannedBoxPixelsPerRow * rows) {
        // A small box: each pixel is tested, which costs less than setting up the walk of the
        // edges (most triangles are the small pieces of units' bodies and smoothed edges).
        if (OnlyAlphaDiffers(colors)) {
            FadeSmallBox(first, _width, width, rows, edge, bias, stepX, stepY, colors, area);
            return;
        }
        const SpanPainter paint(colors, row, stepX, stepY, area);
        std::int64_t w0 = edge[0], w1 = edge[1], w2 = edge[2];
        for (std::int64_t y = 0; y < rows; ++y, w0 += stepY[0], w1 += stepY[1], w2 += stepY[2]) {
            std::int64_t x = 0, e0 = w0, e1 = w1, e2 = w2;
            auto next = [&] { ++x, e0 += stepX[0], e1 += stepX[1], e2 += stepX[2]; };
            while (x < width && (e0 | e1 | e2) < 0) next();
            const std::int64_t from = x;
            while (x < width && (e0 | e1 | e2) >= 0) next();
            if (from < x) paint(first + y * _width, y, from, x);
        }
    } else {
        const SpanPainter paint(colors, row, stepX, stepY, area);
        EdgeBound bounds[3] = {{edge[0], stepX[0], stepY[0]}, {edge[1], stepX[1], stepY[1]}, {edge[2], stepX[2], stepY[2]}};
        for (std::int64_t y = 0; y < rows; ++y) {
            std::int64_t from = 0, to = width;
            for (EdgeBound& bound : bounds) {
                bound.Clip(from, to);
                bound.NextRow();
            }
            if (from < to) paint(first + y * _width, y, from, to);
        }
    }
}

void PixelPainter::DrawText(const TextRun& run) {
    const TextImage* text = _texts.Find(run);
    if (!text) return;
    const TextPlace place = TextImages::Place(run, *text, _height);
    const int left = int(std::clamp(place.left, -kFarOff, kFarOff)), top = int(std::clamp(place.top, -kFarOff, kFarOff));
    const Rgba tint = Bytes(run.color);
    const SDL_Surface* surface = text->surface;
    const int fromX = std::max(0, -left), toX = std::min(text->width, _width - left);
    const int fromY = std::max(0, -top), toY = std::min(text->height, _height - top);
    for (int y = fromY; y < toY; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                    size_t(y) * size_t(surface->pitch));
        std::uint32_t* pixels = _pixels.data() + size_t(top + y) * size_t(_width) + size_t(left);
        for (int x = fromX; x < toX; ++x)
            if (const int coverage = int(source[x] >> 24)) BlendTinted(pixels[x], coverage, tint);
    }
}

PixelImage PixelPainter::ReadPixels() const {
    PixelImage image{_width, _height, std::vector<std::uint8_t>(_pixels.size() * 4)};
    for (size_t i = 0; i < _pixels.size(); ++i) {
        const std::uint32_t p = _pixels[i];
        image.rgba[i * 4] = std::uint8_t(p >> 16);
        image.rgba[i * 4 + 1] = std::uint8_t(p >> 8);
        image.rgba[i * 4 + 2] = std::uint8_t(p);
        image.rgba[i * 4 + 3] = std::uint8_t(p >> 24);
    }
    return image;
}

}  // namespace engine
