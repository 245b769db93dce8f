#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {
namespace {

// Points past this many pixels from the screen are refused rather than handed to a rasterizer
// that converts them to integers (a camera can project a point near its own plane very far).
constexpr float kMaxCoordinate = 1e6f;

bool Usable(std::span<const Vector2> points) {
    for (Vector2 p : points)
        if (!(std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate)) return false;  // NaN fails too
    return true;
}

float SignedArea(std::span<const Vector2> points) {
    float area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

/// The outward normal at each corner of a closed loop, long enough that moving every corner along
/// it by d moves every edge by d (a mitre, bounded for very sharp corners).
void CornerNormals(std::span<const Vector2> points, std::vector<Vector2>& normals, std::vector<Vector2>& edge) {
    const size_t n = points.size();
    const float outward = SignedArea(points) >= 0 ? 1.0f : -1.0f;  // counter-clockwise loops turn left
    normals.assign(n, {});
    edge.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 d = points[(i + 1) % n] - points[i];
        float length = d.Magnitude();
        edge[i] = length > 1e-6f ? Vector2{d.y / length * outward, -d.x / length * outward} : Vector2{};
    }
    for (size_t i = 0; i < n; ++i) {
        Vector2 m = (edge[(i + n - 1) % n] + edge[i]) * 0.5f;
        float squared = m.x * m.x + m.y * m.y;
        float scale = squared > 1e-6f ? std::min(1.0f / squared, 100.0f) : 0.0f;
        normals[i] = m * scale;
    }
}

Color Transparent(Color c) { return {c.r, c.g, c.b, 0.0f}; }

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _texts.clear();
    _commands.clear();
}

std::uint32_t DrawList::AddVertex(Vector2 position, Color color) {
    _vertices.push_back({position, color});
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // One at a time: inserting the three as a list copies them through memmove, a call per triangle.
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void DrawList::BeginTriangles(std::string_view source) {
    bool continues = !_commands.empty() && _commands.back().kind == DrawCommand::Kind::Triangles &&
                     _commands.back().source == source;
    if (!continues) {
        DrawCommand command;
        command.source = source;
        command.first = static_cast<std::uint32_t>(_indices.size());
        _commands.push_back(std::move(command));
    }
}

void DrawList::EndTriangles() {
    DrawCommand& command = _commands.back();
    command.count = static_cast<std::uint32_t>(_indices.size()) - command.first;
}

void DrawList::AddConvexPolygon(std::string_view source, std::span<const Vector2> points, Color color) {
    const size_t n = points.size();
    if (n < 3 || !Usable(points) || std::abs(SignedArea(points)) < 1e-6f) return;
    BeginTriangles(source);
    const std::uint32_t base = static_cast<std::uint32_t>(_vertices.size());
    if (fringe <= 0) {
        for (Vector2 p : points) AddVertex(p, color);
        for (std::uint32_t i = 1; i + 1 < n; ++i) AddTriangle(base, base + i, base + i + 1);
    } else {
        // Even vertices lie half a fringe inside the outline (full colour), odd ones half a fringe
        // outside it (transparent).
        CornerNormals(points, _normals, _edges);
        const float half = fringe * 0.5f;
        for (size_t i = 0; i < n; ++i) {
            AddVertex(points[i] - _normals[i] * half, color);
            AddVertex(points[i] + _normals[i] * half, Transparent(color));
        }
        for (std::uint32_t i = 1; i + 1 < n; ++i) AddTriangle(base, base + 2 * i, base + 2 * (i + 1));
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint32_t j = (i + 1) % static_cast<std::uint32_t>(n);
            AddTriangle(base + 2 * i, base + 2 * j, base + 2 * j + 1);
            AddTriangle(base + 2 * i, base + 2 * j + 1, base + 2 * i + 1);
        }
    }
    EndTriangles();
}

void DrawList::AddRing(std::string_view source, std::span<const Vector2> outer, std::span<const Vector2> inner,
                       Color color) {
    const size_t n = outer.size();
    if (n < 3 || inner.size() != n || !Usable(outer) || !Usable(inner)) return;
    BeginTriangles(source);
    const std::uint32_t base = static_cast<std::uint32_t>(_vertices.size());
    const float half = fringe > 0 ? fringe * 0.5f : 0.0f;
    // Per corner: outer border (full), inner border (full), then the two transparent fringe edges.
    std::vector<Vector2>& innerNormals = _innerNormals;
    CornerNormals(outer, _normals, _edges);
    CornerNormals(inner, innerNormals, _edges);
    for (size_t i = 0; i < n; ++i) {
        AddVertex(outer[i] - _normals[i] * half, color);
        AddVertex(inner[i] + innerNormals[i] * half, color);
        AddVertex(outer[i] + _normals[i] * half, Transparent(color));
        AddVertex(inner[i] - innerNormals[i] * half, Transparent(color));
    }
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t k = base + 4 * i, m = base + 4 * ((i + 1) % static_cast<std::uint32_t>(n));
        quad(k, m, m + 1, k + 1);  // the band
        if (half > 0) {
            quad(k + 2, m + 2, m, k);          // outside the outer border
            quad(k + 1, m + 1, m + 3, k + 3);  // inside the inner border
        }
    }
    EndTriangles();
}

void DrawList::AddText(std::string_view source, TextRun text) {
    const Vector2 corners[] = {text.box.min(), text.box.max()};
    if (text.text.empty() || !(text.pixelSize >= 1.0f) || !Usable(corners)) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.source = source;
    command.first = static_cast<std::uint32_t>(_texts.size());
    command.count = 1;
    _texts.push_back(std::move(text));
    _commands.push_back(std::move(command));
}

}  // namespace engine
