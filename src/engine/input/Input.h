#pragma once
// Input: what the player did this frame. Backends (the window, the scenario script) queue events
// between frames; the engine makes them current at the start of the next frame.
#include <set>
#include <string>

namespace engine {

class InputState {
public:
    /// Queues a key press (named as the game names keys: "c", "d", "space") for the next frame.
    void QueueKeyPress(const std::string& key) { _queuedKeys.insert(key); }
    /// Called by the engine at the start of a frame: queued events become this frame's.
    void BeginFrame();
    bool GetKeyDown(const std::string& key) const { return _keysDown.contains(key); }
    /// Whether the platform has a hardware keyboard (development keys only fire then).
    bool hasKeyboard = true;
    /// Multi-touch off: the platform reports a single finger.
    bool multiTouchEnabled = false;

private:
    std::set<std::string> _queuedKeys;
    std::set<std::string> _keysDown;
};

/// The current engine's input, with the game's spelling.
class Input {
public:
    static bool GetKeyDown(const std::string& key);
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
