#pragma once
// The game's scenes, registered by name with the engine. Each builder is the scene's "editor":
// it creates the objects, adds the components, sets their authored values and binds controls and
// inspector events.
#include <memory>

#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "scenes/ContentTemplates.h"

namespace scenes {

/// The battle scene's name, as the end screens reload it.
inline constexpr const char* kBattleScene = "MainCard";

/// Registers every scene, built from the content and the templates made of it (BuildContentTemplates).
void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const content::GameContent> content,
                    std::shared_ptr<const ContentTemplates> templates);

}  // namespace scenes
