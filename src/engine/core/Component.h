#pragma once
// Component: behaviour attached to a GameObject. The engine calls its hooks at fixed moments:
//   OnCreate   when created (for objects built by a scene or template: once the whole tree exists)
//   OnEnable   after OnCreate, and whenever it becomes active and enabled again
//   OnStart    on its first frame, before its first OnUpdate
//   OnUpdate / OnLateUpdate   every frame while active and enabled, in creation order
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  when destroyed (at the end of the frame in which Destroy was asked)
//   OnQuit / OnFocus(bool)   application quit and focus notifications
// A hook that throws is logged as an error and the frame goes on.
//
// The World walks only the components whose class overrides OnStart, OnUpdate or OnLateUpdate in
// its frame loops (AddComponent tells from the class), so a component that never updates costs
// nothing per frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SizedMemory.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    // Components of one class lie side by side (SizedMemory), for the frame's walks over a class.
    static void* operator new(std::size_t bytes) { return AllocateSized(bytes); }
    static void operator delete(void* memory, std::size_t bytes) noexcept { FreeSized(memory, bytes); }

    GameObject& gameObject() const { return *_gameObject; }
    inline Transform& transform() const;  // defined in GameObject.h
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Its place in the world's creation order: a later component has a larger number.
    std::uint64_t serial() const { return _serial; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    void StartRoutine(Routine routine);
    /// Stops every routine this component owns.
    void StopAllRoutines();

    /// Made on first use: most objects and components are never held through a Ref.
    LifeToken::Id lifeId() const { return _life.id(); }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

protected:
    /// While paused, the frame loops skip this component's OnUpdate and OnLateUpdate: for a
    /// component with nothing to do until something wakes it (an effect that is not playing). The
    /// component pauses and wakes itself; nothing else changes for it.
    void PauseFrameHooks(bool paused);

public:
    /// Which per-frame hooks a component class overrides.
    struct FrameHooks {
        bool start = true, update = true, lateUpdate = true;
    };
    template <class T>
    static constexpr FrameHooks FrameHooksOf() {
        // &T::OnUpdate names the override nearest to T; its class is Component when none overrides it.
        using Hook = void (Component::*)();
        return {!std::is_same_v<decltype(&T::OnStart), Hook>, !std::is_same_v<decltype(&T::OnUpdate), Hook>,
                !std::is_same_v<decltype(&T::OnLateUpdate), Hook>};
    }
    /// Whether the world's type lists flag the components of class T that are active and enabled,
    /// so that a search run every frame passes over the others without touching them (World::
    /// AnyActiveOf). A class asks for it with `static constexpr bool kListsActive = true`.
    template <class T>
    static constexpr bool ListsActiveOf() {
        if constexpr (requires { T::kListsActive; })
            return T::kListsActive;
        else
            return false;
    }

private:
    friend class World;
    friend class GameObject;
    friend class Routines;
    /// Which per-frame hooks its class overrides (FrameHooksOf), kept as three of the bits below.
    FrameHooks hooks() const { return {_hookStart, _hookUpdate, _hookLateUpdate}; }
    void SetHooks(FrameHooks hooks) {
        _hookStart = hooks.start;
        _hookUpdate = hooks.update;
        _hookLateUpdate = hooks.lateUpdate;
    }

    GameObject* _gameObject = nullptr;
    // The creation order in the world (set when attached) and the flags share one word: every
    // object of a battle carries several components, so the base stays small. Serials are counted
    // from one per object and component made, and never come near 2^48.
    std::uint64_t _serial : 48 = 0;
    bool _hookStart : 1 = true;
    bool _hookUpdate : 1 = true;
    bool _hookLateUpdate : 1 = true;
    bool _enabled : 1 = true;
    bool _created : 1 = false;         // OnCreate has run
    bool _started : 1 = false;         // OnStart has run
    bool _enabledHookRan : 1 = false;  // OnEnable ran without a matching OnDisable
    bool _markedForDestroy : 1 = false;
    bool _frameHooksPaused : 1 = false;
    bool _listsActive : 1 = false;  // ListsActiveOf its class
    mutable LifeToken _life;
    int _routines = 0;  // routines started and not yet cleared away (kept by Routines)
};

}  // namespace engine
