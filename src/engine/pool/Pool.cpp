#include "engine/pool/Pool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Pool& Pool::Current() {
    World& world = Engine::Current().world();
    auto pools = world.FindAll<Pool>();
    if (!pools.empty()) return *pools.front();
    return world.CreateObject("Pool").AddComponent<Pool>();
}

Pool::Entry& Pool::EntryFor(GameObject& object) {
    if (_entries.size() >= _pruneAt) PruneDeadEntries();
    auto [it, inserted] = _entries.try_emplace(&object);
    // A dead entry at this address belonged to an object destroyed since; this is a new one.
    if (inserted || it->second.object.get() != &object) it->second = Entry{Ref<GameObject>(&object)};
    return it->second;
}

void Pool::PruneDeadEntries() {
    std::erase_if(_entries, [](const auto& item) { return !item.second.object.alive(); });
    for (auto& [name, list] : _free) std::erase_if(list, [](const Ref<GameObject>& r) { return !r.alive(); });
    _pruneAt = std::max<size_t>(64, _entries.size() * 2);
}

GameObject& Pool::Spawn(const Template& tmpl, Transform* parent) {
    auto& waiting = _free[tmpl.name];
    while (!waiting.empty()) {
        GameObject* object = waiting.back().get();
        waiting.pop_back();
        if (!object || object->markedForDestroy()) continue;
        Entry& entry = EntryFor(*object);
        if (!entry.inPool) continue;
        if (object->activeSelf()) {
            entry.inPool = false;  // someone woke it up while it waited: it is in use, not ours to give
            continue;
        }
        entry.inPool = false;
        ++entry.life;
        object->transform().SetParent(parent, false);
        object->SetActive(true);
        return *object;
    }
    GameObject& made = Instantiate(tmpl, parent);
    EntryFor(made).life = 1;
    return made;
}

void Pool::Despawn(GameObject& object, float delay) {
    if (object.markedForDestroy()) return;
    if (transform().IsChildOf(object.transform())) {
        Log::Error("Pool: '" + object.name + "' holds the pool itself and cannot be handed back to it");
        return;
    }
    if (object.templateName.empty()) {
        Log::Error("Pool: '" + object.name + "' was not made from a template, so it cannot be reused; destroying it");
        Destroy(object);
        return;
    }
    Entry& entry = EntryFor(object);
    if (entry.inPool) return;
    if (delay <= 0) {
        ReturnNow(object);
        return;
    }
    // The return belongs to this life of the object: if it comes back and is taken again before
    // the delay ends, the late return must not pull the new life out of play.
    Ref<Pool> self(this);
    Ref<GameObject> target(&object);
    int life = entry.life;
    Engine::Current()
        .tweens()
        .DelayedCall(delay,
                     [self, target, life] {
                         Pool* pool = self.get();
                         GameObject* o = target.get();
                         if (!pool || !o || o->markedForDestroy()) return;
                         Entry& e = pool->EntryFor(*o);
                         if (e.life == life && !e.inPool) pool->ReturnNow(*o);
                     })
        .SetLink(gameObject());
}

void Pool::ReturnNow(GameObject& object) {
    EntryFor(object).inPool = true;  // first: OnDisable hooks below may try to hand it back again
    object.SetActive(false);
    object.transform().SetParent(&transform(), false);
    _free[object.templateName].emplace_back(&object);
}

int Pool::available(const std::string& templateName) const {
    auto it = _free.find(templateName);
    if (it == _free.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const Ref<GameObject>& r) {
        return r.alive() && !r->activeSelf() && !r->markedForDestroy();
    }));
}

}  // namespace engine
