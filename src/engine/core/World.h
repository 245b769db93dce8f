#pragma once
// World: owns every live GameObject and runs the component hooks in creation order.
//
// Lifetime rules:
// - Objects made inside a construction scope (a scene build, an Instantiate) get their OnCreate and
//   OnEnable hooks once the scope closes, so every component sees the fully built tree.
// - Destroy marks; the object goes at the end of the frame (FlushDestroyed), after OnDisable and
//   OnDestroy. Until then Refs still see it.
// - Objects marked with DontDestroyOnLoad survive scene loads, with their children.
#include <cstdint>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Creates an active object at the origin, optionally under a parent.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Hands the object (its whole tree, from its root) over to every later scene.
    void DontDestroyOnLoad(GameObject& object);

    /// RAII scope that defers creation hooks until the outermost scope closes.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& _world;
    };

    // Frame steps, called by the Engine in the documented order.
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void NotifyQuit();
    void NotifyFocus(bool hasFocus);
    /// Destroys every object that does not survive loads (OnDisable, OnDestroy), at once.
    void DestroySceneObjects();
    /// Destroys everything, survivors included (engine shutdown).
    void DestroyAll();

    /// Live objects in creation order.
    std::vector<GameObject*> objects() const;
    GameObject* Find(const std::string& name) const;
    /// Every live, not-yet-destroyed component of type T, in creation order. Lookups happen every
    /// frame (ray casts, the interface hit test), so each type's answer is kept until a component
    /// is added or marked for destruction; being enabled or deactivated changes nothing here.
    template <class T>
    std::vector<T*> FindAll() const {
        FoundList& found = _found[std::type_index(typeid(T))];
        if (found.version != _version) {
            found.version = _version;
            found.items.clear();
            for (Component* c : _ordered)
                if (c && !c->_markedForDestroy)
                    if (auto* t = dynamic_cast<T*>(c)) found.items.push_back(t);
        }
        std::vector<T*> list;
        list.reserve(found.items.size());
        for (void* item : found.items) list.push_back(static_cast<T*>(item));
        return list;
    }

    // Called by GameObject.
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);

    /// Runs one hook of one component, logging whatever it throws.
    static void Invoke(Component& component, void (Component::*hook)());

private:
    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void MarkTree(GameObject& object);
    void DestroyNow(std::vector<GameObject*> doomed);
    template <class Fn>
    void ForEachInTree(GameObject& root, Fn fn);

    /// A type's FindAll answer (pointers already cast to that type) and the version it was made at.
    struct FoundList {
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<void*> items;
    };
    mutable std::unordered_map<std::type_index, FoundList> _found;
    /// Bumped whenever the set of live, unmarked components changes.
    std::uint64_t _version = 0;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _ordered;  // creation order; null where destroyed
    std::vector<Ref<Component>> _pendingCreation;
    std::vector<Component*> _doomedComponents;
    int _constructionDepth = 0;
    bool _hasDoomed = false;
};

}  // namespace engine
