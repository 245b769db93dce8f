#pragma once
// World: owns every live GameObject and runs the component hooks in creation order.
//
// Lifetime rules:
// - Objects made inside a construction scope (a scene build, an Instantiate) get their OnCreate and
//   OnEnable hooks once the scope closes, so every component sees the fully built tree.
// - Destroy marks; the object goes at the end of the frame (FlushDestroyed), after OnDisable and
//   OnDestroy. Until then Refs still see it.
// - Objects marked with DontDestroyOnLoad survive scene loads, with their children.
//
// Bookkeeping that never grows with the world: every object and component carries a creation
// serial, and the World's lists (its objects, its components, those with frame hooks, the answer
// of FindAll for each type asked for) are kept in creation order and brought up to date as
// components come and go, found again by serial (see CreationList). Adding a component costs the
// same in a world of ten objects as in one of a hundred thousand, and destroying one a logarithm of
// the world's size, never a walk over it. The frame loops walk only the components that have a
// hook of their own to run, and a class searched every frame for its active members (the
// interface's graphics) can have those kept apart as they activate and enable.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CreationList.h"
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
    /// Gives back the slack that building left in the lists of a tree (each object's components
    /// and children): a template's copy is built once, seldom changes after, and may be made by
    /// the thousand.
    void Settle(GameObject& root);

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
    /// Counts the destructions of objects and components so far: raw pointers that a cache keeps
    /// into the world are all still valid while this count stands still.
    std::uint64_t destructions() const { return _destructions; }
    GameObject* Find(const std::string& name) const;
    /// Every live, not-yet-destroyed component of type T, in creation order; being enabled or
    /// deactivated changes nothing here. Lookups happen every frame (ray casts, the interface hit
    /// test), so each type asked for keeps its own list, made on the first ask and kept up to date
    /// from then on: an answer costs the length of the answer.
    template <class T>
    std::vector<T*> FindAll() const {
        const CreationList<Component*>& members = MembersOf<T>();
        std::vector<T*> found;
        found.reserve(members.size() - members.holes());
        members.Any([&found](Component* c) {
            if (!c->_markedForDestroy) found.push_back(As<T>(c));
            return false;
        });
        return found;
    }
    /// Whether `test` holds for any of FindAll<T>'s components, asked in creation order up to the
    /// first that passes; no list is made (for tests run every frame). `test` must not add or
    /// destroy components.
    template <class T, class Test>
    bool AnyOf(Test&& test) const {
        const CreationList<Component*>& members = MembersOf<T>();
        return members.Any([&test](Component* c) { return !c->_markedForDestroy && test(*As<T>(c)); });
    }

    /// FindAll<T>, less the components that are not active and enabled, for a class T that asks
    /// the world to keep those apart (Component::ListsActiveOf): they are kept as the components
    /// come, go, activate and enable, so an answer costs the number of active ones.
    template <class T>
    std::vector<T*> FindAllActive() const {
        std::vector<T*> found;
        for (Component* c : ActiveMembersOf<T>()) found.push_back(As<T>(c));
        return found;
    }
    /// AnyOf over FindAllActive<T>'s components.
    template <class T, class Test>
    bool AnyActiveOf(Test&& test) const {
        for (Component* c : ActiveMembersOf<T>())
            if (test(*As<T>(c))) return true;
        return false;
    }

    // Called by GameObject and Component.
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);
    /// Brings the frame loops' flags up to date after a component's created, enabled, active,
    /// marked, started or paused state changed: the loops look only at the components that can run.
    void OnRunStateChanged(Component& component);

    /// Runs one hook of one component, logging whatever it throws.
    static void Invoke(Component& component, void (Component::*hook)());

private:
    struct TypeList;
    /// The components that FindAll<T> answers with (marked ones included; FindAll skips them).
    template <class T>
    const CreationList<Component*>& MembersOf() const {
        if constexpr (std::is_same_v<T, Component>) {
            return _components;
        } else {
            CreationList<Component*>& members = ListOf<std::remove_cv_t<T>>().members;
            members.CompactIfSparse();  // no loop walks a type list: FindAll answers with copies
            return members;
        }
    }
    /// A small number for each class FindAll is asked about, the same in every world (only the
    /// numbering is shared; each world keeps its own lists): a world finds the class's list at that
    /// place, with no hashing of the class's name on every ask.
    static std::size_t NewTypeSlot();
    template <class T>
    static std::size_t TypeSlot() {
        static const std::size_t slot = NewTypeSlot();
        return slot;
    }
    template <class T>
    TypeList& ListOf() const {
        const std::size_t slot = TypeSlot<T>();
        if (slot < _typeListsBySlot.size() && _typeListsBySlot[slot]) [[likely]]
            return *_typeListsBySlot[slot];
        return MakeTypeList(slot, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    /// A member of T's list seen as a T: a plain downcast where the language allows it (the list
    /// holds only Ts), the checked cast across interfaces.
    template <class T>
    static T* As(Component* c) {
        if constexpr (requires { static_cast<T*>(c); })
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    /// FindAllActive<T>'s components, in creation order.
    template <class T>
    const std::vector<Component*>& ActiveMembersOf() const {
        static_assert(Component::ListsActiveOf<T>(), "the world keeps no active list for T");
        TypeList& list = ListOf<std::remove_cv_t<T>>();
        list.members.CompactIfSparse();
        return list.active;
    }
    using Matcher = bool (*)(const Component&);
    /// Makes the list of the class numbered `slot`, from every component there is (its first ask).
    TypeList& MakeTypeList(std::size_t slot, Matcher matches) const;
    /// The indices of the type lists that hold components of `c`'s own class.
    const std::vector<std::size_t>& ListsHolding(const Component& c) const;
    /// Whether `c` belongs in the active lists of its type lists: active, enabled and not marked,
    /// for the classes that ask for those lists.
    static bool ListedActive(const Component& c);
    /// Puts `c` into, or takes it out of, a type list's active list.
    static void SetListedActive(std::vector<Component*>& active, Component& c, bool listed);
    /// Takes a component out of every list of the world.
    void Forget(Component& c);
    /// Closes the holes that destruction left in the lists, unless a frame loop is walking them.
    void Tidy();

    /// Runs `hook` of the flagged components among the first `count` of `list`, in order.
    static void RunFlagged(const CreationList<Component*>& list, std::size_t count, void (Component::*hook)());

    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    /// Marks the object and its descendants for destruction, listing them as doomed unless the
    /// caller hands the doomed to DestroyNow itself.
    void MarkTree(GameObject& object, bool listDoomed = true);
    /// Destroys the doomed objects: `forEachDoomed(fn)` calls `fn` with each, in creation order,
    /// and `dies(o)` tells whether an object is among them.
    template <class ForEachDoomed, class Dies>
    void DestroyNow(ForEachDoomed forEachDoomed, Dies dies);
    template <class Fn>
    void ForEachInTree(GameObject& root, Fn fn);

    /// The components FindAll answers for one type asked for, and the test of belonging to it.
    struct TypeList {
        Matcher matches;
        CreationList<Component*> members;
        std::vector<Component*> active;  // the members ListedActive, by serial (few: no holes kept)
    };
    /// Which type lists a component class belongs to, worked out for the first `checked` lists.
    struct Membership {
        std::size_t checked = 0;
        std::vector<std::size_t> lists;
    };
    mutable std::vector<std::unique_ptr<TypeList>> _typeLists;  // in the order first asked for
    mutable std::vector<TypeList*> _typeListsBySlot;             // by TypeSlot; null when never asked
    mutable std::unordered_map<std::type_index, Membership> _memberships;      // by a component's class

    std::uint64_t _nextSerial = 1;
    std::uint64_t _destructions = 0;
    CreationList<std::unique_ptr<GameObject>> _objects;
    CreationList<Component*> _components;
    // The components whose class has the hook, for the frame loops; the unstarted ones leave
    // theirs once started. A slot's flag is set exactly while its component can run its hook
    // (created, enabled, active, not marked, and started and not paused for the update lists);
    // the loops skip the others without touching them.
    CreationList<Component*> _unstarted, _updaters, _lateUpdaters;
    // The components made inside the open construction scope, by serial: a component destroyed
    // meanwhile is no longer found in _components. Serials rather than Refs, so that building an
    // object makes no life token for components nothing else ever holds.
    std::vector<std::uint64_t> _pendingCreation;
    std::vector<GameObject*> _doomedObjects;  // marked since the last flush
    std::vector<Component*> _doomedComponents;
    int _constructionDepth = 0;
    int _walking = 0;  // frame loops under way, during which the lists keep their holes
    bool _hasDoomed = false;
};

}  // namespace engine
