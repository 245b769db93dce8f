/*
 * Drains SDL's event queue into the engine's queued pointer and key input, and returns quit
 * requests and focus changes to the caller. Mouse and finger share one pointer: _mouseHeld and
 * _fingerHeld last from one Pump to the next, and while one of them holds the pointer the other is
 * ignored. Mouse moves are held back and merged, while finger moves are queued one by one.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/WindowBackend.h"

namespace engine {
namespace {

std::optional<std::string> KeyName(SDL_Keycode key) {
    static constexpr std::pair<SDL_Keycode, const char*> kNamed[] = {
        {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"}, {SDLK_TAB, "tab"},
        {SDLK_BACKSPACE, "backspace"}, {SDLK_UP, "up"}, {SDLK_DOWN, "down"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"},
    };
    // SDL's keycodes for letters and digits are their ASCII values, so the offset gives the name:
    // SDLK_c is 2 past SDLK_a and becomes "c".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('a' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    for (auto [code, name] : kNamed)
        if (code == key) return name;
    return std::nullopt;
}

/// Turns window positions into drawing-area pixels from the bottom left.
struct Mapping {
    float scaleX, scaleY, height;
    // With a 540 x 960 window over a 1080 x 1920 area both scales are 2, so (100, 60) becomes
    // (200, 1920 - 120) = (200, 1800).
    Vector2 FromWindow(float x, float y) const { return {x * scaleX, height - y * scaleY}; }
    /// Touch positions are fractions of the window.
    Vector2 FromTouch(float x, float y, PixelSize area) const {
        return {x * float(area.width), height - y * float(area.height)};
    }
};

}  // namespace

WindowEvents WindowInput::Pump(const WindowBackend& window, InputState* input) {
    WindowEvents events;
    // Read once per call, so a resize met while draining changes the mapping only from the next
    // Pump.
    const PixelSize area = window.size(), points = window.windowSize();
    const Mapping map{float(area.width) / float(points.width), float(area.height) / float(points.height),
                      float(area.height)};
    // Mouse moves come many to a frame; only the last of a row counts.
    std::optional<Vector2> pendingMove;
    auto flushMove = [&] {
        if (pendingMove && input) input->QueuePointerMove(pendingMove->x, pendingMove->y);
        pendingMove.reset();
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // SDL has one queue for all windows; another window's close or focus event must
                // not count here.
                if (e.window.windowID != window.windowId()) break;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.quit = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focusChanges.push_back(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusChanges.push_back(false);
                break;
            case SDL_KEYDOWN:
                // A key held down counts as one press.
                if (e.key.repeat) break;
                if (auto name = KeyName(e.key.keysym.sym); name && input) input->QueueKeyPress(*name);
                break;
            case SDL_MOUSEMOTION:
                // SDL can also report a touch as mouse events; taking those too would handle the
                // same touch twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID || _fingerHeld) break;
                pendingMove = map.FromWindow(float(e.motion.x), float(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _fingerHeld) break;
                // The held-back move goes out before the button event, or it would be queued after
                // the press it came before.
                flushMove();
                Vector2 p = map.FromWindow(float(e.button.x), float(e.button.y));
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // Drops a change that changes nothing. A press made while a finger was down is
                // ignored above, so its release after the finger lifts finds _mouseHeld already
                // false and stops here.
                if (down == _mouseHeld) break;
                _mouseHeld = down;
                if (input) down ? input->QueuePointerDown(p.x, p.y) : input->QueuePointerUp(p.x, p.y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (_mouseHeld) break;
                // A finger that landed during a mouse hold or beside another finger never became
                // _finger, so its later moves and lift are ignored until it touches anew.
                const bool isActive = _fingerHeld && e.tfinger.fingerId == _finger;
                Vector2 p = map.FromTouch(e.tfinger.x, e.tfinger.y, area);
                if (e.type == SDL_FINGERDOWN && !_fingerHeld) {
                    _fingerHeld = true;
                    _finger = e.tfinger.fingerId;
                    if (input) input->QueuePointerDown(p.x, p.y);
                } else if (e.type == SDL_FINGERMOTION && isActive) {
                    if (input) input->QueuePointerMove(p.x, p.y);
                } else if (e.type == SDL_FINGERUP && isActive) {
                    _fingerHeld = false;
                    if (input) input->QueuePointerUp(p.x, p.y);
                }
                break;
            }
            default:
                break;
        }
    }
    // Sends the last move when no button event followed it.
    flushMove();
    return events;
}

}  // namespace engine
