#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedCount.h"

namespace engine {

World::~World() { DestroyAll(); }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto made = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *made;
    object._serial = _nextSerial++;
    _objects.Add(object._serial, std::move(made));
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

World::ConstructionScope::ConstructionScope(World& world) : _world(world) { ++_world._constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    if (--_world._constructionDepth > 0) return;
    // Hooks may create further objects (outside any scope now), so walk by index over a moved list.
    auto pending = std::move(_world._pendingCreation);
    _world._pendingCreation.clear();
    for (std::uint64_t serial : pending) {
        Component* c = _world._components.Get(serial);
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
    OnRunStateChanged(c);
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

std::size_t World::NewTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

World::TypeList& World::MakeTypeList(std::size_t slot, Matcher matches) const {
    // The first ask for this class: its list starts from every component there is.
    auto list = std::make_unique<TypeList>();
    list->matches = matches;
    _components.Any([&list, matches](Component* c) {
        if (matches(*c)) {
            list->members.Add(c->_serial, c);
            if (ListedActive(*c)) list->active.push_back(c);
        }
        return false;
    });
    if (slot >= _typeListsBySlot.size()) _typeListsBySlot.resize(slot + 1, nullptr);
    _typeListsBySlot[slot] = list.get();
    _typeLists.push_back(std::move(list));
    return *_typeLists.back();
}

const std::vector<std::size_t>& World::ListsHolding(const Component& c) const {
    Membership& membership = _memberships[std::type_index(typeid(c))];
    // Type lists made since this class was last looked at are checked now, once per class.
    for (; membership.checked < _typeLists.size(); ++membership.checked)
        if (_typeLists[membership.checked]->matches(c)) membership.lists.push_back(membership.checked);
    return membership.lists;
}

void World::Forget(Component& c) {
    _components.Take(c._serial);
    const Component::FrameHooks hooks = c.hooks();
    if (hooks.start || hooks.update || hooks.lateUpdate) _unstarted.Take(c._serial);
    if (hooks.update) _updaters.Take(c._serial);
    if (hooks.lateUpdate) _lateUpdaters.Take(c._serial);
    for (std::size_t list : ListsHolding(c)) {
        _typeLists[list]->members.Take(c._serial);
        if (c._listsActive) SetListedActive(_typeLists[list]->active, c, false);
    }
}

bool World::ListedActive(const Component& c) {
    return c._listsActive && c._created && c._enabled && !c._markedForDestroy && c._gameObject->activeInHierarchy();
}

void World::SetListedActive(std::vector<Component*>& active, Component& c, bool listed) {
    auto at = std::lower_bound(active.begin(), active.end(), c._serial,
                               [](const Component* a, std::uint64_t serial) { return a->_serial < serial; });
    const bool there = at != active.end() && *at == &c;
    if (listed && !there) active.insert(at, &c);
    if (!listed && there) active.erase(at);
}

void World::OnRunStateChanged(Component& c) {
    if (c._listsActive) {
        const bool listed = ListedActive(c);
        for (std::size_t list : ListsHolding(c)) SetListedActive(_typeLists[list]->active, c, listed);
    }
    const Component::FrameHooks hooks = c.hooks();
    if (!hooks.start && !hooks.update && !hooks.lateUpdate) return;
    const bool runs = c._created && c._enabled && !c._markedForDestroy && c._gameObject->activeInHierarchy();
    if (!c._started) _unstarted.SetFlag(c._serial, runs);
    const bool updates = runs && c._started && !c._frameHooksPaused;
    if (hooks.update) _updaters.SetFlag(c._serial, updates);
    if (hooks.lateUpdate) _lateUpdaters.SetFlag(c._serial, updates);
}

void World::Tidy() {
    if (_walking > 0) return;
    _objects.CompactIfSparse();
    _components.CompactIfSparse();
    _unstarted.CompactIfSparse();
    _updaters.CompactIfSparse();
    _lateUpdaters.CompactIfSparse();
    for (auto& list : _typeLists) list->members.CompactIfSparse();
}

void World::OnComponentAttached(Component& component) {
    component._serial = _nextSerial++;
    _components.Add(component._serial, &component);
    const Component::FrameHooks hooks = component.hooks();
    if (hooks.start || hooks.update || hooks.lateUpdate) _unstarted.Add(component._serial, &component);
    if (hooks.update) _updaters.Add(component._serial, &component);
    if (hooks.lateUpdate) _lateUpdaters.Add(component._serial, &component);
    for (std::size_t list : ListsHolding(component)) _typeLists[list]->members.Add(component._serial, &component);
    if (_constructionDepth > 0) {
        _pendingCreation.push_back(component._serial);
        return;
    }
    if (!component.gameObject().activeInHierarchy()) return;
    Awaken(component);
    if (!component.gameObject().markedForDestroy()) Enable(component);
}

template <class Fn>
void World::ForEachInTree(GameObject& root, Fn fn) {
    fn(root);
    // No copy of the children: `fn` runs no hooks, so nothing re-parents them during the walk.
    for (Transform* child : root.transform().children()) ForEachInTree(child->gameObject(), fn);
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

void World::MarkTree(GameObject& object, bool listDoomed) {
    Transform::NoteStructureChange();  // GetComponent passes over marked components
    ForEachInTree(object, [this, listDoomed](GameObject& o) {
        if (!o._markedForDestroy && listDoomed) _doomedObjects.push_back(&o);
        o._markedForDestroy = true;
        for (auto& c : o._components) {
            c->_markedForDestroy = true;
            OnRunStateChanged(*c);
        }
    });
    _hasDoomed = true;
}

void World::Destroy(GameObject& object) {
    if (object._markedForDestroy) return;
    MarkTree(object);
}

void World::Destroy(Component& component) {
    if (component._markedForDestroy) return;
    component._markedForDestroy = true;
    Transform::NoteStructureChange();  // GetComponent passes over marked components
    OnRunStateChanged(component);
    _doomedComponents.push_back(&component);
    _hasDoomed = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    ForEachInTree(root->gameObject(), [](GameObject& o) { o._survivesLoads = true; });
}

void World::Settle(GameObject& root) {
    root._components.shrink_to_fit();
    root.transform()._children.shrink_to_fit();
    for (Transform* child : root.transform()._children) Settle(child->gameObject());
}

template <class ForEachDoomed, class Dies>
void World::DestroyNow(ForEachDoomed forEachDoomed, Dies dies) {
    // Hooks first, parents before children, while every object still exists.
    forEachDoomed([this](GameObject* o) {
        for (auto& c : o->_components) {
            Disable(*c);
            c->StopAllRoutines();
        }
    });
    forEachDoomed([](GameObject* o) {
        for (auto& c : o->_components)
            if (c->_created) Invoke(*c, &Component::OnDestroy);
    });
    // Unlink from surviving parents; links among doomed objects die with them.
    forEachDoomed([&dies](GameObject* o) {
        Transform* parent = o->transform().parent();
        if (parent && !dies(&parent->gameObject())) parent->DetachChild(&o->transform());
        o->transform()._parent = nullptr;
        o->transform()._children.clear();
    });
    forEachDoomed([this](GameObject* o) {
        for (auto& c : o->_components) Forget(*c);
    });
    forEachDoomed([this](GameObject* o) { _objects.Take(o->_serial).reset(); });  // freed in creation order
    ++_destructions;  // after the frees: a cache made during the hooks above must not pass for current
    std::erase_if(_pendingCreation, [this](std::uint64_t serial) { return !_components.Get(serial); });
}

void World::FlushDestroyed() {
    while (_hasDoomed) {
        _hasDoomed = false;
        // In creation order, as the hooks run in.
        std::vector<GameObject*> doomed = std::move(_doomedObjects);
        _doomedObjects.clear();
        std::sort(doomed.begin(), doomed.end(), [](const GameObject* a, const GameObject* b) { return a->_serial < b->_serial; });
        auto components = std::move(_doomedComponents);
        _doomedComponents.clear();
        // Lone components on objects that stay.
        for (Component* c : components) {
            if (c->gameObject()._markedForDestroy) continue;
            Disable(*c);
            c->StopAllRoutines();
            if (c->_created) Invoke(*c, &Component::OnDestroy);
            Forget(*c);
            c->gameObject()._components.Erase(c);
            ++_destructions;
        }
        if (doomed.empty()) continue;
        // `doomed` is in creation order, so whether a parent dies with it is a binary search: no
        // set of the doomed is made.
        auto bySerial = [](const GameObject* a, const GameObject* b) { return a->_serial < b->_serial; };
        DestroyNow([&doomed](auto&& fn) { std::for_each(doomed.begin(), doomed.end(), fn); },
                   [&doomed, bySerial](GameObject* o) { return std::binary_search(doomed.begin(), doomed.end(), o, bySerial); });
    }
    Tidy();
}

void World::RunStartsAndUpdates() {
    ScopedCount walking(_walking);  // the lists keep their holes meanwhile
    // Components made during this step's hooks wait for the next frame. Each loop goes from one
    // flagged slot to the next, reading the flags again after every hook, which may change any.
    const std::size_t unstarted = _unstarted.size(), updaters = _updaters.size();
    _unstarted.ForEachFlagged(unstarted, [this](Component* c, Component*) {
        if (c->_started || c->_markedForDestroy || !c->isActiveAndEnabled()) return;
        c->_started = true;
        _unstarted.Take(c->_serial);
        OnRunStateChanged(*c);
        Invoke(*c, &Component::OnStart);
    });
    // A flag is set exactly while its component is started, created, enabled, active, not marked
    // and not paused (OnRunStateChanged follows every change of these), so it alone decides.
    RunFlagged(_updaters, updaters, &Component::OnUpdate);
}

void World::RunFlagged(const CreationList<Component*>& list, std::size_t count, void (Component::*hook)()) {
    list.ForEachFlagged(count, [hook](Component* c, Component* next) {
        // The components lie all over the heap: ask for the next one early, while this one runs.
        if (next) __builtin_prefetch(next);
        Invoke(*c, hook);
    });
}

void World::RunLateUpdates() {
    ScopedCount walking(_walking);  // the lists keep their holes meanwhile
    RunFlagged(_lateUpdaters, _lateUpdaters.size(), &Component::OnLateUpdate);
}

void World::NotifyQuit() {
    ScopedCount walking(_walking);  // the lists keep their holes meanwhile
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_created && c->gameObject().activeInHierarchy()) Invoke(*c, &Component::OnQuit);
    }
}

void World::NotifyFocus(bool hasFocus) {
    ScopedCount walking(_walking);  // the lists keep their holes meanwhile
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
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
    _doomedObjects.reserve(_objects.size());  // at most every object, without the slack of growing
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (GameObject* o = _objects[i].get(); o && !o->_survivesLoads && !o->transform().parent()) MarkTree(*o);
    FlushDestroyed();
}

void World::DestroyAll() {
    FlushDestroyed();
    // Every object there is now is doomed, so the doomed are the objects' own list up to its
    // present end, and no list of them is made: a teardown finds the world at its largest. Objects
    // that the hooks make meanwhile come after that end, with later serials.
    const std::size_t count = _objects.size();
    const std::uint64_t laterSerials = _nextSerial;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i)
        if (GameObject* o = _objects[i].get(); o && !o->transform().parent()) {
            MarkTree(*o, false);
            any = true;
        }
    if (any) {
        _hasDoomed = false;  // as a flush would, before it destroys them
        DestroyNow(
            [this, count](auto&& fn) {
                for (std::size_t i = 0; i < count; ++i)
                    if (GameObject* o = _objects[i].get()) fn(o);
            },
            [laterSerials](GameObject* o) { return o->_serial < laterSerials; });
    }
    FlushDestroyed();  // whatever the hooks doomed meanwhile
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> list;
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (GameObject* o = _objects[i].get(); o && !o->_markedForDestroy) list.push_back(o);
    return list;
}

GameObject* World::Find(const std::string& name) const {
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (GameObject* o = _objects[i].get(); o && !o->_markedForDestroy && o->name == name) return o;
    return nullptr;
}

}  // namespace engine
