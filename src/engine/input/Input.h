#pragma once
// Input: what the player did this frame, and who hears of it.
//
// Backends (the window, the scenario script) queue key presses and pointer events between frames;
// pointer positions are screen pixels with the origin at the bottom left. At frame step 1
// (InputState::BeginFrame) the queued key presses become this frame's, and the queued pointer
// events are taken one by one, in the order queued. An event at a new place first moves the
// pointer there (as a move of its own), then acts. Each step is dispatched in this order:
//   1. interface pointer events: press, drag begin, drag, release, click (InterfacePointer)
//   2. pointer enter and exit on scene objects with colliders (ColliderHover)
//   3. finger down and up (FingerEvents)
// After the queue, hover is checked once more at the pointer's place (cards slide under a still
// pointer) and, while the finger is held, the frame's finger update is raised.
//
// Promises: one pointer (the mouse's primary button or a single finger; multi-touch is off), so a
// press while already pressed and a release while not pressed only move the pointer. Handlers run
// on the main loop inside step 1; a handler that throws is logged and the dispatch goes on. Input
// is a pure function of what was queued: no clock, no device is read here.
// Never: no window or device access (backends only queue), no game rules.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/ColliderHover.h"
#include "engine/input/FingerEvents.h"
#include "engine/input/InterfacePointer.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class World;

class InputState {
public:
    /// Queues a key press (named as the game names keys: "c", "d", "space") for the next frame.
    void QueueKeyPress(const std::string& key) { _queuedKeys.insert(key); }
    /// Queue pointer events for the next frame, in screen pixels.
    void QueuePointerDown(float x, float y) { _queuedPointer.push_back({PointerAction::Down, {x, y}}); }
    void QueuePointerMove(float x, float y) { _queuedPointer.push_back({PointerAction::Move, {x, y}}); }
    void QueuePointerUp(float x, float y) { _queuedPointer.push_back({PointerAction::Up, {x, y}}); }

    /// Frame step 1: queued events become current and are dispatched in `world`.
    void BeginFrame(World& world);
    /// What the next frame will take (for recorders, before it does).
    const std::set<std::string>& queuedKeys() const { return _queuedKeys; }
    const std::vector<PointerEvent>& queuedPointer() const { return _queuedPointer; }

    /// Where the pointer is and whether it is held: what a scene load carries over, so that a replay
    /// can start where a run was. A press held across a load has no target left in either.
    struct PointerState {
        Vector2 position;
        Vector2 pressPosition;
        bool present = false;
        bool held = false;
    };
    PointerState SavePointer() const { return {_position, _pressPosition, _present, _held}; }
    void RestorePointer(const PointerState& state);

    /// Asked every frame for a few development keys, which are nearly never down.
    bool GetKeyDown(std::string_view key) const { return !_keysDown.empty() && _keysDown.contains(std::string(key)); }

    /// The pointer's last known place, in screen pixels ((0, 0) before it was ever seen).
    Vector2 pointerPosition() const { return _position; }
    /// Whether any pointer event has been seen yet.
    bool pointerPresent() const { return _present; }
    /// Whether the pointer is pressed (the mouse button down, the finger on the screen).
    bool pointerHeld() const { return _held; }
    /// Whether a press began, or ended, during this frame's events.
    bool pointerPressedThisFrame() const { return _pressedThisFrame; }
    bool pointerReleasedThisFrame() const { return _releasedThisFrame; }

    /// Whether the platform has a hardware keyboard (development keys only fire then).
    bool hasKeyboard = true;
    /// Multi-touch off: the platform reports a single finger.
    bool multiTouchEnabled = false;

    InterfacePointer& interfacePointer() { return _interface; }
    ColliderHover& colliderHover() { return _hover; }
    FingerEvents& fingers() { return _fingers; }

private:
    void Dispatch(const World& world, PointerAction action, Vector2 position);

    std::set<std::string> _queuedKeys;
    std::set<std::string> _keysDown;
    std::vector<PointerEvent> _queuedPointer;

    Vector2 _position;
    Vector2 _pressPosition;
    bool _present = false;
    bool _held = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;

    InterfacePointer _interface;
    ColliderHover _hover;
    FingerEvents _fingers;
};

/// The current engine's input, with the game's spelling. Button 0 is the pointer; there is no other.
class Input {
public:
    static bool GetKeyDown(std::string_view key);
    static void SetMultiTouchEnabled(bool enabled);
    static Vector2 mousePosition();
    /// Held now / pressed this frame / released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

}  // namespace engine
