#pragma once
// Templates: an object tree described once (by content or a scene builder) and copied with
// Instantiate. The description is a build function that fills a fresh object; the copy's creation
// hooks run once it is fully built.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

/// A new copy of `tmpl`, under `parent` (keeping the template's local values) or at the root.
GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);
/// A new copy placed at a world position and rotation.
GameObject& Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

/// Destroys an object (with its children) at the end of this frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Keeps an object (its whole tree) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
