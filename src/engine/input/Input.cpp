/*
 * Turns queued input into the frame's state and hands each pointer step on to its listeners.
 * BeginFrame drains the queues into Dispatch, which updates the pointer's state before passing the
 * step on, so handlers that ask for it see the step they are hearing about. The static Input
 * functions forward to the running engine's InputState.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

void InputState::BeginFrame(World& world) {
    _keysDown = std::move(_queuedKeys);
    // A moved-from set has unspecified contents, so it is emptied before taking the next presses.
    _queuedKeys.clear();

    // Cleared once per frame, not per event: a press and release queued together leave both flags
    // true and _held false.
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    // Handlers may queue further events; those wait for the next frame.
    std::vector<PointerEvent> events = std::move(_queuedPointer);
    _queuedPointer.clear();
    for (const PointerEvent& e : events) {
        PointerAction action = e.action;
        // One pointer: a second press or a stray release is only a move.
        if ((action == PointerAction::Down && _held) || (action == PointerAction::Up && !_held))
            action = PointerAction::Move;
        // With the pointer at (10, 10), a release at (50, 10) becomes a move with delta (40, 0),
        // then a release with delta (0, 0).
        if (action != PointerAction::Move && (!_present || !(e.position == _position)))
            Dispatch(world, PointerAction::Move, e.position);
        Dispatch(world, action, e.position);
    }

    _hover.Update(world, _present, {_position, _pressPosition, {}});
    _fingers.EndFrame();
}

// Drops whatever was still queued, so no earlier event acts on the restored pointer.
void InputState::RestorePointer(const PointerState& state) {
    _queuedPointer.clear();
    _queuedKeys.clear();
    _position = state.position;
    _pressPosition = state.pressPosition;
    _present = state.present;
    _held = state.held;
    _interface.RestoreHeld(state.held);
    _fingers.RestoreHeld(state.held, state.position, state.pressPosition);
}

void InputState::Dispatch(const World& world, PointerAction action, Vector2 position) {
    // The first event has no earlier place to measure from, so its delta is zero.
    Vector2 delta = _present ? position - _position : Vector2{};
    _position = position;
    _present = true;
    if (action == PointerAction::Down) {
        _held = true;
        _pressedThisFrame = true;
        _pressPosition = position;
    } else if (action == PointerAction::Up) {
        _held = false;
        _releasedThisFrame = true;
    }
    PointerEventData data{position, _pressPosition, delta};
    _interface.Handle(world, action, data);
    _hover.Update(world, _present, data);
    _fingers.Handle(action, position);
}

bool Input::GetKeyDown(std::string_view key) {
    const InputState& input = Engine::Current().input();
    return input.hasKeyboard && input.GetKeyDown(key);
}

void Input::SetMultiTouchEnabled(bool enabled) { Engine::Current().input().multiTouchEnabled = enabled; }

Vector2 Input::mousePosition() { return Engine::Current().input().pointerPosition(); }

bool Input::GetMouseButton(int button) { return button == 0 && Engine::Current().input().pointerHeld(); }

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Engine::Current().input().pointerPressedThisFrame();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Engine::Current().input().pointerReleasedThisFrame();
}

}  // namespace engine
