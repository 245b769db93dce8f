#pragma once
// FingerEvents: the finger as the game's touch code sees it. Multi-touch is off, so there is one
// finger: the pointer while it is pressed.
//
//   finger down    when the press begins
//   finger update  once every frame while the finger is held, the frame of the press included
//                  (after that frame's events, at the finger's place then)
//   finger up      when the press ends (no update in that frame)
//
// Components subscribe when they start and unsubscribe when destroyed; the events belong to the
// running engine, so nothing of one engine reaches another.
#include <functional>

#include "engine/core/Math.h"
#include "engine/event/StaticEvent.h"
#include "engine/input/PointerEvents.h"

namespace engine {

struct Finger {
    /// Always 0: the single finger.
    int index = 0;
    /// Where the finger is, in screen pixels.
    Vector2 screenPosition;
    /// Where it touched down.
    Vector2 startScreenPosition;
};

/// One of the three finger events. A handler that throws is logged and the others still run.
class FingerEvent {
public:
    using Handler = std::function<void(const Finger&)>;
    using Token = StaticEvent<const Finger&>::Token;

    Token Subscribe(Handler handler);
    void Unsubscribe(Token token) { _event.Unsubscribe(token); }
    bool hasSubscribers() const { return _event.hasSubscribers(); }
    void Raise(const Finger& finger) const { _event.Raise(finger); }

private:
    StaticEvent<const Finger&> _event;
};

class FingerEvents {
public:
    using Event = FingerEvent;

    Event onFingerDown;
    Event onFingerUpdate;
    Event onFingerUp;

    /// The finger events of the running engine.
    static FingerEvents& Current();

    /// Raises down or up for a pointer press or release (moves only move the finger).
    void Handle(PointerAction action, Vector2 position);
    /// Raises the frame's update when the finger is held.
    void EndFrame();
    bool held() const { return _held; }
    /// Takes over a finger held (or not) across a scene load, without raising anything.
    void RestoreHeld(bool held, Vector2 position, Vector2 start) {
        _held = held;
        _finger.screenPosition = position;
        _finger.startScreenPosition = start;
    }

private:
    void Raise(const Event& event);

    Finger _finger;
    bool _held = false;
};

}  // namespace engine
