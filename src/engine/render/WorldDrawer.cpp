#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {
namespace {

// Particles are few pixels wide: a hexagon is round enough.
constexpr int kParticleCorners = 6;
// A burst shows at most this many particles, whatever it asks for.
constexpr int kMaxParticles = 200;

/// A fixed scramble of a particle's number into 0..1 (the murmur finaliser): each particle's speed,
/// unrelated to its bearing, the same every play and on every machine.
float Scramble(std::uint32_t i) {
    i ^= i >> 16;
    i *= 0x85ebca6bu;
    i ^= i >> 13;
    i *= 0xc2b2ae35u;
    i ^= i >> 16;
    return float(i & 0xFFFFu) / 65535.0f;
}

/// Where an object's look sits on the screen, and how many pixels one world unit spans there.
struct Placement {
    Vector2 screen;
    float depth;
    float pixelsPerUnit;
};

/// `at` is where the camera shows `position`; `up` is the camera's up.
Placement Place(const Camera::ScreenProjection& camera, Vector3 position, Vector3 at, Vector3 up) {
    Vector3 above = camera.WorldToScreenPoint(position + up);
    float ppu = Vector2{above.x - at.x, above.y - at.y}.Magnitude();
    return {{at.x, at.y}, at.z, ppu};
}

bool HasOwnLook(const GameObject& object) {
    return object.GetComponent<ShapeRenderer>() || object.GetComponent<WorldText>();
}

/// The object's scale in the screen's two directions (sizes never turn negative).
Vector2 FlatScale(Vector3 s) { return {std::abs(s.x), std::abs(s.y)}; }

}  // namespace

void WorldDrawer::Build(const World& world, DrawList& list) {
    const Camera* camera = Camera::main();
    if (!camera || &camera->gameObject().world() != &world) return;

    _items.clear();
    _order.clear();
    // The camera's pose is read once for the frame, and each object's pose once.
    const Camera::ScreenProjection projection(*camera);
    const Vector3 cameraUp = camera->transform().up();
    // Only the four kinds of component that draw are walked, each from the world's own list.
    auto consider = [&](const Component& c, Kind kind, int order, bool shifted = false, Vector3 shift = {}) {
        if (!c.isActiveAndEnabled()) return;
        Transform::Pose pose = c.transform().WorldPose();
        // A shifted look lands on the very spot a child object at `shift` would.
        if (shifted) pose.position = pose.ToWorld(shift);
        const Vector3 screen = projection.WorldToScreenPoint(pose.position);
        const float depth = screen.z;
        if (!(depth >= camera->nearClipPlane() && depth <= camera->farClipPlane())) return;
        _order.push_back({order, depth, c.serial(), std::uint32_t(_items.size())});
        _items.push_back({kind, &c, pose.position, pose.scale, screen});
    };
    for (const ShapeRenderer* shape : world.FindAll<ShapeRenderer>())
        consider(*shape, Kind::Shape, shape->sortingOrder, shape->shifted, {shape->shiftX, 0.0f, 0.0f});
    for (const WorldText* text : world.FindAll<WorldText>())
        consider(*text, Kind::Text, text->sortingOrder, text->shifted, text->shift);
    for (const Renderer* renderer : world.FindAll<Renderer>())
        if (!HasOwnLook(renderer->gameObject())) consider(*renderer, Kind::Disc, 0);
    for (const ParticleEffect* fx : world.FindAll<ParticleEffect>())
        if (fx->isPlaying()) consider(*fx, Kind::Particles, 0);
    // What ties keeps its creation order.
    std::sort(_order.begin(), _order.end(), [](const SortKey& a, const SortKey& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.serial < b.serial;
    });
    for (const SortKey& key : _order) DrawItem(projection, cameraUp, _items[key.item], list);
}

void WorldDrawer::DrawItem(const Camera::ScreenProjection& camera, Vector3 cameraUp, const Item& item,
                           DrawList& list) {
    const Component& c = *item.component;
    const std::string& source = c.gameObject().name;
    const Placement at = Place(camera, item.position, item.screen, cameraUp);
    const Vector2 scale = FlatScale(item.scale);
    auto fillShape = [&](ShapeDef def, Vector2 centre, Color color) {
        def.size = {def.size.x * scale.x, def.size.y * scale.y};
        _outlines.Clear();
        BuildShape(def, at.pixelsPerUnit, _outlines);
        _outlines.Map([&](Vector2 p) { return centre + p * at.pixelsPerUnit; });
        _outlines.Fill(list, source, color);
    };

    if (item.kind == Kind::Shape) {
        const auto& shape = static_cast<const ShapeRenderer&>(c);
        fillShape(shape.shape, at.screen, shape.DrawColor());
    } else if (item.kind == Kind::Text) {
        const auto* text = static_cast<const WorldText*>(&c);
        TextRun run;
        run.text = text->text;
        run.pixelSize = text->size * scale.y * at.pixelsPerUnit;
        run.box = {at.screen.x, at.screen.y, 0, 0};
        run.alignment = text->alignment;
        run.color = text->color;
        list.AddText(source, std::move(run));
    } else if (item.kind == Kind::Disc) {
        fillShape({.kind = ShapeKind::Circle, .size = {kDefaultDiscSize, kDefaultDiscSize}}, at.screen,
                  static_cast<const Renderer&>(c).color());
    } else {
        const auto* fx = static_cast<const ParticleEffect*>(&c);
        // A burst flies outward and fades: each particle on its own bearing (golden-angle steps,
        // so any count spreads evenly) and at its own speed, the same every play.
        const float t =
            fx->duration > 0 ? std::clamp(fx->time() / fx->duration, 0.0f, 1.0f) : fx->time() - std::floor(fx->time());
        const float travel = 1.0f - (1.0f - t) * (1.0f - t);  // out-quad: fast, then slowing
        Color color = fx->color;
        color.a *= 1.0f - t;
        const int count = std::clamp(fx->burst, 0, kMaxParticles);
        const float spread = kParticleSpread * at.pixelsPerUnit * scale.x;
        for (int i = 0; i < count; ++i) {
            float bearing = float(i) * 2.3999632f;  // the golden angle, radians
            float speed = 0.35f + 0.65f * Scramble(std::uint32_t(i));
            Vector2 offset{std::cos(bearing) * spread * speed * travel, std::sin(bearing) * spread * speed * travel};
            float size = kParticleSize * (1.0f - 0.5f * t);
            fillShape({.kind = ShapeKind::Polygon, .size = {size, size}, .sides = kParticleCorners}, at.screen + offset,
                      color);
        }
    }
}

}  // namespace engine
