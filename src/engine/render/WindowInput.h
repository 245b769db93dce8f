#pragma once
// WindowInput: the window's events, read once a frame. The mouse's left button and a finger on a
// touch screen are both the one pointer of the engine's input (a second finger is ignored while
// the first is down); key presses are queued under the names the game uses ("a".."z", "0".."9",
// "space", "escape", "return", "tab", "backspace", "up", "down", "left", "right"). Positions are
// turned into the drawing area's pixels from the bottom left, as the engine expects.
#include <cstdint>
#include <vector>

namespace engine {

class InputState;
class WindowBackend;

struct WindowEvents {
    /// The window's close button (or the system) asked to quit.
    bool quit = false;
    /// Focus changes, in order: true when the window gained it.
    std::vector<bool> focusChanges;
};

class WindowInput {
public:
    /// Reads every pending event of `window`. Pointer and key events go to `input`; with none they
    /// are dropped (a scripted session only shows itself).
    WindowEvents Pump(const WindowBackend& window, InputState* input);

private:
    bool _mouseHeld = false;
    bool _fingerHeld = false;
    std::int64_t _finger = 0;
};

}  // namespace engine
