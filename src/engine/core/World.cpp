#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

World::~World() { DestroyAll(); }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

World::ConstructionScope::ConstructionScope(World& world) : _world(world) { ++_world._constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    if (--_world._constructionDepth > 0) return;
    // Hooks may create further objects (outside any scope now), so walk by index over a moved list.
    auto pending = std::move(_world._pendingCreation);
    _world._pendingCreation.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->_created || c->_markedForDestroy || !c->gameObject().activeInHierarchy()) continue;
        _world.Awaken(*c);
        if (!c->gameObject().markedForDestroy()) _world.Enable(*c);
    }
}

void World::Invoke(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void World::Awaken(Component& c) {
    c._created = true;
    Invoke(c, &Component::OnCreate);
}

void World::Enable(Component& c) {
    if (c._enabledHookRan || !c._enabled || !c._created || c._markedForDestroy) return;
    c._enabledHookRan = true;
    Invoke(c, &Component::OnEnable);
}

void World::Disable(Component& c) {
    if (!c._enabledHookRan) return;
    c._enabledHookRan = false;
    Invoke(c, &Component::OnDisable);
}

void World::OnComponentAttached(Component& component) {
    ++_version;
    _ordered.push_back(&component);
    if (_constructionDepth > 0) {
        _pendingCreation.emplace_back(&component);
        return;
    }
    if (!component.gameObject().activeInHierarchy()) return;
    Awaken(component);
    if (!component.gameObject().markedForDestroy()) Enable(component);
}

template <class Fn>
void World::ForEachInTree(GameObject& root, Fn fn) {
    fn(root);
    // Copy: a hook may re-parent children while we walk.
    auto children = root.transform().children();
    for (Transform* child : children) ForEachInTree(child->gameObject(), fn);
}

void World::OnActiveChanged(GameObject& object, bool wasActive) {
    bool nowActive = object.activeInHierarchy();
    if (wasActive == nowActive) return;
    // Only descendants whose own flags are on change with the root; walk those.
    auto visit = [&](auto& self, GameObject& o) -> void {
        if (&o != &object && !o.activeSelf()) return;
        for (size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            if (nowActive) {
                if (_constructionDepth > 0 && !c._created) continue;  // the scope will awaken it
                if (!c._created) Awaken(c);
                Enable(c);
            } else {
                Disable(c);
                c.StopAllRoutines();
            }
        }
        auto children = o.transform().children();
        for (Transform* child : children) self(self, child->gameObject());
    };
    visit(visit, object);
}

void World::MarkTree(GameObject& object) {
    ++_version;
    ForEachInTree(object, [this](GameObject& o) {
        o._markedForDestroy = true;
        for (auto& c : o._components) c->_markedForDestroy = true;
    });
    _hasDoomed = true;
}

void World::Destroy(GameObject& object) {
    if (object._markedForDestroy) return;
    MarkTree(object);
}

void World::Destroy(Component& component) {
    if (component._markedForDestroy) return;
    ++_version;
    component._markedForDestroy = true;
    _doomedComponents.push_back(&component);
    _hasDoomed = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    ForEachInTree(root->gameObject(), [](GameObject& o) { o._survivesLoads = true; });
}

void World::DestroyNow(std::vector<GameObject*> doomed) {
    // Hooks first, parents before children, while every object still exists.
    for (GameObject* o : doomed) {
        for (auto& c : o->_components) {
            Disable(*c);
            c->StopAllRoutines();
        }
    }
    for (GameObject* o : doomed)
        for (auto& c : o->_components)
            if (c->_created) Invoke(*c, &Component::OnDestroy);

    std::unordered_set<GameObject*> set(doomed.begin(), doomed.end());
    std::unordered_set<Component*> deadComponents;
    for (GameObject* o : doomed)
        for (auto& c : o->_components) deadComponents.insert(c.get());
    // Unlink from surviving parents; links among doomed objects die with them.
    for (GameObject* o : doomed) {
        Transform* parent = o->transform().parent();
        if (parent && !set.contains(&parent->gameObject())) parent->DetachChild(&o->transform());
        o->transform()._parent = nullptr;
        o->transform()._children.clear();
    }
    for (Component*& c : _ordered)
        if (c && deadComponents.contains(c)) c = nullptr;
    std::erase_if(_pendingCreation, [](const Ref<Component>& r) { return !r.alive(); });
    std::erase_if(_objects, [&](const std::unique_ptr<GameObject>& o) { return set.contains(o.get()); });
}

void World::FlushDestroyed() {
    while (_hasDoomed) {
        _hasDoomed = false;
        std::vector<GameObject*> doomed;
        for (auto& o : _objects)
            if (o->_markedForDestroy) doomed.push_back(o.get());
        auto components = std::move(_doomedComponents);
        _doomedComponents.clear();
        // Lone components on objects that stay.
        for (Component* c : components) {
            if (c->gameObject()._markedForDestroy) continue;
            Disable(*c);
            c->StopAllRoutines();
            if (c->_created) Invoke(*c, &Component::OnDestroy);
            for (Component*& slot : _ordered)
                if (slot == c) slot = nullptr;
            auto& list = c->gameObject()._components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        if (!doomed.empty()) DestroyNow(std::move(doomed));
    }
    std::erase(_ordered, nullptr);
}

void World::RunStartsAndUpdates() {
    size_t count = _ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        if (c && !c->_started && !c->_markedForDestroy && c->isActiveAndEnabled()) {
            c->_started = true;
            Invoke(*c, &Component::OnStart);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        if (c && c->_started && !c->_markedForDestroy && c->isActiveAndEnabled()) Invoke(*c, &Component::OnUpdate);
    }
}

void World::RunLateUpdates() {
    size_t count = _ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        if (c && c->_started && !c->_markedForDestroy && c->isActiveAndEnabled())
            Invoke(*c, &Component::OnLateUpdate);
    }
}

void World::NotifyQuit() {
    size_t count = _ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        if (c && c->_created && c->gameObject().activeInHierarchy()) Invoke(*c, &Component::OnQuit);
    }
}

void World::NotifyFocus(bool hasFocus) {
    size_t count = _ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        if (!c || !c->_created || !c->gameObject().activeInHierarchy()) continue;
        try {
            c->OnFocus(hasFocus);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

void World::DestroySceneObjects() {
    FlushDestroyed();
    for (auto& o : _objects)
        if (!o->_survivesLoads && !o->transform().parent()) MarkTree(*o);
    FlushDestroyed();
}

void World::DestroyAll() {
    FlushDestroyed();
    for (auto& o : _objects)
        if (!o->transform().parent()) MarkTree(*o);
    FlushDestroyed();
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> list;
    for (auto& o : _objects)
        if (!o->_markedForDestroy) list.push_back(o.get());
    return list;
}

GameObject* World::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->_markedForDestroy && o->name == name) return o.get();
    return nullptr;
}

}  // namespace engine
