#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

void InputState::BeginFrame() {
    _keysDown = std::move(_queuedKeys);
    _queuedKeys.clear();
}

bool Input::GetKeyDown(const std::string& key) {
    const InputState& input = Engine::Current().input();
    return input.hasKeyboard && input.GetKeyDown(key);
}

void Input::SetMultiTouchEnabled(bool enabled) { Engine::Current().input().multiTouchEnabled = enabled; }

}  // namespace engine
