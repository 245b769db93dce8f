#pragma once
// UI: switches a whole interface panel on or off through its canvas group.
namespace engine {
class CanvasGroup;
}

namespace game {

class UI {
public:
    /// On: the panel takes input and shows (opacity 1). Off: it lets the pointer through and
    /// vanishes (opacity 0).
    static void SetValue(engine::CanvasGroup& canvasGroup, bool value);
};

}  // namespace game
