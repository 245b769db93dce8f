#pragma once
// FrameDrawer: one whole frame of the current engine's world: the background, the world through
// the main camera, then the interface on top. It draws at the screen size the app applied to the
// world (ScreenSize), which is the backend's size.
#include "engine/render/DrawList.h"
#include "engine/render/InterfaceDrawer.h"
#include "engine/render/WorldDrawer.h"

namespace engine {

class RenderBackend;
class World;

class FrameDrawer {
public:
    /// What shows where nothing is drawn.
    Color background{0.13f, 0.16f, 0.2f, 1.0f};

    /// The frame of `world`, as data.
    const DrawList& Build(const World& world);
    /// Builds the frame and draws it into `backend` (BeginFrame and Draw; the caller reads the
    /// pixels or ends the frame).
    void Draw(const World& world, RenderBackend& backend);

private:
    DrawList _list;
    WorldDrawer _world;
    InterfaceDrawer _interface;
};

}  // namespace engine
