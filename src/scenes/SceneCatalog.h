#pragma once
// The game's scenes, registered by name with the engine. Each builder is the scene's "editor":
// it creates the objects, adds the components, sets their authored values and binds controls and
// inspector events, all from the scene assets.
#include <memory>

#include "engine/core/Scene.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Registers every scene under its names (game/flow/SceneNames.h); the scenes share `assets`.
void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const SceneAssets> assets);

}  // namespace scenes
