#pragma once
// Scenes: a scene is what its registered builder makes. Loading a scene (at the end of the frame,
// or at once at start-up) destroys every object that does not survive loads, then runs the builder
// inside a construction scope, so the new scene's creation hooks see all of its objects.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace engine {

class Scene {
public:
    Scene(World& world, std::string name) : _world(world), _name(std::move(name)) {}
    GameObject& CreateObject(std::string name, Transform* parent = nullptr) {
        return _world.CreateObject(std::move(name), parent);
    }
    World& world() const { return _world; }
    const std::string& name() const { return _name; }

private:
    World& _world;
    std::string _name;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}
    void Register(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }
    bool Has(const std::string& name) const { return _builders.contains(name); }
    /// Asks for a load at the end of this frame. An unknown name is logged and ignored.
    void LoadScene(const std::string& name);
    /// Loads at once; returns false (and logs) for an unknown name.
    bool LoadNow(const std::string& name);
    /// Performs the load asked this frame, if any.
    void ApplyPendingLoad();
    const std::string& activeSceneName() const { return _active; }
    int loadCount() const { return _loads; }
    /// Called with the scene's name just before a load destroys the current scene (a recorder of
    /// runs takes its starting point there).
    std::function<void(const std::string&)> beforeLoad;

private:
    World& _world;
    std::map<std::string, SceneBuilder> _builders;
    std::optional<std::string> _pending;
    std::string _active;
    int _loads = 0;
};

/// Loads a scene of the current engine at the end of this frame.
void LoadScene(const std::string& name);

}  // namespace engine
