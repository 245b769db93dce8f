#pragma once
// SingletonMono<T>: base of every one-per-scene manager. The creation hook registers the component
// as the single instance of T; a second one destroys its own object and stops its creation hook
// with "An instance of this singleton already exists." (the engine logs what a hook throws).
// An instance whose object has been destroyed counts as absent, so the next scene's manager takes
// its place; nothing unregisters explicitly.
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

template <class T>
class SingletonMono : public engine::Component {
public:
    /// The live registered instance, or nullptr after logging "Scene Context is NULL".
    static T* Instance() {
        if (T* t = _instance.get()) return t;
        engine::Log::Error("Scene Context is NULL");
        return nullptr;
    }
    /// The same lookup without the error line, for tools (the state dump) that only look.
    static T* TryInstance() { return _instance.get(); }

protected:
    /// Subclasses that extend the creation hook call this first; on a duplicate it throws, so the
    /// rest of their hook does not run.
    void OnCreate() override {
        if (_instance.alive()) {
            engine::Destroy(gameObject());
            throw std::runtime_error("An instance of this singleton already exists.");
        }
        _instance = engine::Ref<T>(dynamic_cast<T*>(this));
    }

private:
    inline static engine::Ref<T> _instance;
};

}  // namespace game
