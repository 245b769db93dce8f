#pragma once
// WorldDrawer: the world's part of a frame, seen through the main camera: shapes, world texts,
// renderers without a shape of their own, and particle bursts, each facing the screen at its
// object's position and sized in world units at that distance from the camera.
//
// Order: lower sorting orders first; within an order, further from the camera first (for the
// battle's camera, which looks along +z, the larger world z), then in creation order. Inactive
// objects, disabled components and whatever lies outside the camera's near and far planes are
// not drawn. Without a main camera nothing of the world is drawn.
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

class Component;
class World;

class WorldDrawer {
public:
    /// A renderer without a ShapeRenderer or WorldText on its object is drawn as a disc of this
    /// diameter (world units, times the object's scale) in its material's colour.
    static constexpr float kDefaultDiscSize = 1.0f;
    /// A particle burst spreads over this radius (world units, times the object's scale), its
    /// particles this large.
    static constexpr float kParticleSpread = 1.2f;
    static constexpr float kParticleSize = 0.18f;

    void Build(const World& world, DrawList& list);

private:
    enum class Kind { Shape, Text, Disc, Particles };
    struct Item {
        Kind kind;
        const Component* component;
        Vector3 position;  // the object's world position
        Vector3 scale;     // its world scale
        Vector3 screen;    // and where the camera shows it (depth in z)
    };
    /// What the items are sorted by, apart from the items themselves, to move less memory.
    struct SortKey {
        int order;
        float depth;
        std::uint64_t serial;
        std::uint32_t item;  // in _items
    };

    void DrawItem(const Camera::ScreenProjection& camera, Vector3 cameraUp, const Item& item, DrawList& list);

    std::vector<Item> _items;  // both kept to reuse their memory from frame to frame
    std::vector<SortKey> _order;
    Outlines _outlines;
};

}  // namespace engine
