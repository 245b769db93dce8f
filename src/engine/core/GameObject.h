#pragma once
// GameObject: a named node of a scene with a Transform and components. Objects are owned by the
// World; code that may outlive one holds it through Ref<GameObject>.
//
// Whether an object is active in the hierarchy (its own flag and every ancestor's) is kept, not
// climbed for: SetActive and re-parenting bring the object and its descendants up to date, so the
// question costs nothing however deep the object stands and however often it is asked.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/InternedName.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

/// Which component classes are T, as found by the casts so far: a few classes, the latest found,
/// by their type records. Each thread keeps its own (engines on other threads share nothing).
template <class T>
struct CastMemo {
    struct Entry {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    static constexpr std::size_t kSize = 16;
    static inline thread_local Entry entries[kSize];
    static inline thread_local std::size_t next = 0;
};

/// `c` as a T, or nullptr: what dynamic_cast<T*> answers, made cheap for the lookups that run
/// every frame. The answer depends only on the component's class, so once a class was cast it is
/// answered by comparing type records, and a T reached by a plain downcast. Interfaces that a
/// downcast cannot reach keep the full cast.
template <class T, class C>
T* ComponentCast(C* c) {
    if constexpr (requires { static_cast<T*>(c); }) {
        const std::type_info* type = &typeid(*c);
        if (type == &typeid(T)) return static_cast<T*>(c);
        using Memo = CastMemo<std::remove_cv_t<T>>;
        for (const auto& entry : Memo::entries)
            if (entry.type == type) return entry.isT ? static_cast<T*>(c) : nullptr;
        T* cast = dynamic_cast<T*>(c);
        Memo::entries[Memo::next] = {type, cast != nullptr};
        Memo::next = (Memo::next + 1) % Memo::kSize;
        return cast;
    } else {
        return dynamic_cast<T*>(c);
    }
}

// The object is its transform's derived class rather than its holder, so that the transform reaches
// its object without a pointer of its own: a battle holds some ten objects per unit. The base is
// private: the transform is reached through transform(), as though it were a member.
class GameObject : private Transform {
public:
    GameObject(World& world, std::string objectName);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();
    // Objects lie side by side (SizedMemory), for the frame's walks over their transforms.
    static void* operator new(std::size_t bytes) { return AllocateSized(bytes); }
    static void operator delete(void* memory, std::size_t bytes) noexcept { FreeSized(memory, bytes); }

    /// Interned: objects are named from a bounded set (the builders' names, numbered ones
    /// included), and thousands of copies of a template share each of their names.
    InternedName name;
    /// The template this object was made from (empty for objects a scene builds directly); shared
    /// with every other copy of the template.
    InternedName templateName;

    Transform& transform() { return *this; }
    const Transform& transform() const { return *this; }
    World& world() const { return *_world; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool markedForDestroy() const { return _markedForDestroy; }
    bool survivesLoads() const { return _survivesLoads; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->SetHooks(Component::FrameHooksOf<T>());
        component->_listsActive = Component::ListsActiveOf<T>();
        Attach(std::move(component));
        return ref;
    }

    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_markedForDestroy) return t;
        return nullptr;
    }
    /// T on this object or, depth first, on its descendants (inactive ones included when asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform().children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform(); t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const ComponentList& components() const { return _components; }

    /// Made on first use: most objects and components are never held through a Ref.
    LifeToken::Id lifeId() const { return _life.id(); }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    /// Brings the kept "active in hierarchy" of this object and, where it changes, of its
    /// descendants up to date with the flags and the parents.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_markedForDestroy) found.push_back(t);
        for (Transform* child : transform().children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    World* _world;
    ComponentList _components;
    // The creation order in the world and the flags share one word, as a component's do: a battle
    // holds some ten objects per unit.
    std::uint64_t _serial : 48 = 0;
    bool _activeSelf : 1 = true;
    bool _activeInHierarchy : 1 = true;
    bool _markedForDestroy : 1 = false;
    bool _survivesLoads : 1 = false;
    mutable LifeToken _life;  // after the components: Refs to the object read empty while they go

public:
    /// Last, beside the life token, so that the two fill one word.
    int layer = 0;
};

inline GameObject& Transform::gameObject() const {
    return static_cast<GameObject&>(const_cast<Transform&>(*this));
}

// Here rather than in Component.h, which cannot see that an object is its transform: every unit's
// frame asks for transforms, and the call would cost more than the answer.
inline Transform& Component::transform() const { return _gameObject->transform(); }

}  // namespace engine
