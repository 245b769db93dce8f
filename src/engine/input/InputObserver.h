#pragma once
// InputObserver: hears everything the frame loop receives from outside, as it receives it: at the
// start of each frame the key presses and pointer events queued for it, and each focus change
// (which the engine hands on before the frame it precedes). A recorder of runs listens here, so a
// window run and a scripted run are recorded the same way, at the level the engine sees.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/input/PointerEvents.h"

namespace engine {

class InputObserver {
public:
    virtual ~InputObserver() = default;
    /// Frame `frame` is about to take `keys` and `pointer` (either may be empty).
    virtual void OnFrameInput(std::int64_t frame, const std::set<std::string>& keys,
                              const std::vector<PointerEvent>& pointer) = 0;
    /// The application gained or lost the focus before frame `frame`.
    virtual void OnFocus(std::int64_t frame, bool hasFocus) = 0;
};

}  // namespace engine
