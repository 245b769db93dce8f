/*
 * Clears one reused list, then appends the world before the interface so that the interface covers
 * it; the next Build overwrites the returned list.
 */
#include "engine/render/FrameDrawer.h"

#include "engine/render/RenderBackend.h"

namespace engine {

const DrawList& FrameDrawer::Build(const World& world) {
    _list.Clear();
    _world.Build(world, _list);
    _interface.Build(world, _list);
    return _list;
}

void FrameDrawer::Draw(const World& world, RenderBackend& backend) {
    backend.BeginFrame(background);
    backend.Draw(Build(world));
}

}  // namespace engine
