/*
 * Tracks one finger from pointer actions and passes it to subscribers. Handle stores the position
 * before it raises down or up; EndFrame then raises the update from the held flag Handle left.
 */
#include "engine/input/FingerEvents.h"

#include <exception>

#include "engine/core/Engine.h"

namespace engine {

FingerEvents& FingerEvents::Current() { return Engine::Current().input().fingers(); }

void FingerEvents::Handle(PointerAction action, Vector2 position) {
    _finger.screenPosition = position;
    if (action == PointerAction::Down) {
        _held = true;
        _finger.startScreenPosition = position;
        Raise(onFingerDown);
    } else if (action == PointerAction::Up) {
        _held = false;
        Raise(onFingerUp);
    }
}

void FingerEvents::EndFrame() {
    // A press and release taken in the same frame leave this false, so that touch gets down and up
    // but no update.
    if (_held) Raise(onFingerUpdate);
}

FingerEvent::Token FingerEvent::Subscribe(Handler handler) {
    return _event.Subscribe([handler = std::move(handler)](const Finger& finger) {
        try {
            handler(finger);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    });
}

void FingerEvents::Raise(const Event& event) {
    // The handlers get a copy: one that moves the finger cannot change what the others see.
    Finger finger = _finger;
    event.Raise(finger);
}

}  // namespace engine
