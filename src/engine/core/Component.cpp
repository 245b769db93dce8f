/*
 * Switches a component on and off and hands its routines to the running engine, which keeps them
 * per owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

const std::string& Component::name() const { return _gameObject->name; }

bool Component::isActiveAndEnabled() const { return _enabled && _created && _gameObject->activeInHierarchy(); }

// The flag changes and the world hears of it before any hook runs. On a component not yet created
// or inactive in the hierarchy, nothing more happens. _enabledHookRan flips before its hook, so a
// nested call from inside the hook still pairs OnEnable with OnDisable.
void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (_gameObject) _gameObject->world().OnRunStateChanged(*this);
    if (!_created || !_gameObject->activeInHierarchy()) return;
    if (enabled) {
        if (!_enabledHookRan) {
            _enabledHookRan = true;
            World::Invoke(*this, &Component::OnEnable);
        }
    } else if (_enabledHookRan) {
        _enabledHookRan = false;
        World::Invoke(*this, &Component::OnDisable);
    }
}

void Component::PauseFrameHooks(bool paused) {
    if (paused == _frameHooksPaused) return;
    _frameHooksPaused = paused;
    if (_gameObject) _gameObject->world().OnRunStateChanged(*this);
}

void Component::StartRoutine(Routine routine) { Engine::Current().routines().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

}  // namespace engine
