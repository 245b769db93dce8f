#pragma once
// Measuring what was drawn: the bounds and covered area of outlines and of draw commands, and a
// running engine with an orthographic main camera (540 x 960 pixels, 96 pixels per world unit).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeGeometry.h"

namespace render_test {

struct Bounds {
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    void Add(engine::Vector2 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    engine::Vector2 center() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

inline float PolygonArea(const engine::Vector2* p, size_t n) {
    float a = 0;
    for (size_t i = 0; i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return std::abs(a) / 2;
}

/// The area the outlines cover (pieces do not overlap).
inline float Area(const engine::Outlines& o) {
    float area = 0;
    for (const auto& piece : o.pieces()) {
        const engine::Vector2* p = o.points().data() + piece.first;
        area += PolygonArea(p, piece.count);
        if (piece.ring) area -= PolygonArea(p + piece.count, piece.count);
    }
    return area;
}

inline Bounds BoundsOf(const engine::Outlines& o) {
    Bounds b;
    for (engine::Vector2 p : o.points()) b.Add(p);
    return b;
}

/// The opaque vertices of a triangle command.
inline Bounds BoundsOf(const engine::DrawList& list, const engine::DrawCommand& c) {
    Bounds b;
    for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
        const engine::DrawVertex& v = list.vertices()[list.indices()[i]];
        if (v.color.a > 0) b.Add(v.position);
    }
    return b;
}

/// The area of a triangle command's triangles (draw with fringe 0 for the shape's own area).
inline float AreaOf(const engine::DrawList& list, const engine::DrawCommand& c) {
    float area = 0;
    for (std::uint32_t i = c.first; i + 2 < c.first + c.count + 0u; i += 3) {
        engine::Vector2 t[3] = {list.vertices()[list.indices()[i]].position,
                                list.vertices()[list.indices()[i + 1]].position,
                                list.vertices()[list.indices()[i + 2]].position};
        area += PolygonArea(t, 3);
    }
    return area;
}

/// The sources of the commands, in drawing order.
inline std::vector<std::string> Sources(const engine::DrawList& list) {
    std::vector<std::string> names;
    for (const auto& c : list.commands()) names.push_back(c.source);
    return names;
}

inline const engine::DrawCommand* Find(const engine::DrawList& list, const std::string& source) {
    for (const auto& c : list.commands())
        if (c.source == source) return &c;
    return nullptr;
}

/// An engine whose main camera looks along +z from z = -10 with an orthographic size of 5: on the
/// default 540 x 960 screen one world unit is 96 pixels and the world's origin is the screen's
/// centre (270, 480).
class CameraWorld {
public:
    static constexpr float kPixelsPerUnit = 96;

    CameraWorld() {
        engine::GameObject& o = engine.world().CreateObject("Camera");
        o.transform().SetLocalPosition({0, 0, -10});
        camera = &o.AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->orthographic = true;
        camera->SetOrthographicSize(5);
    }
    engine::GameObject& Object(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject& o = engine.world().CreateObject(name);
        o.transform().SetLocalPosition(at);
        return o;
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
};

}  // namespace render_test
