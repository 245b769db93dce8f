/*
 * Splits a scene change into a request and its execution. LoadScene records only the latest valid
 * name, and ApplyPendingLoad hands it to LoadNow, which clears the old objects before building.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    _pending = name;
}

bool SceneManager::LoadNow(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // Clearing the request first lets a LoadScene made by the builder survive until the next
    // ApplyPendingLoad.
    _pending.reset();
    if (beforeLoad) beforeLoad(name);
    _world.DestroySceneObjects();
    Engine::Current().tweens().DropDead();
    _active = name;
    ++_loads;
    Scene scene(_world, name);
    World::ConstructionScope scope(_world);
    it->second(scene);
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (!_pending) return;
    // Copied because LoadNow resets _pending while still using the name.
    std::string name = *_pending;
    LoadNow(name);
}

void LoadScene(const std::string& name) { Engine::Current().scenes().LoadScene(name); }

}  // namespace engine
