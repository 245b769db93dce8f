#pragma once
// DebugManager: a debug log that is silent unless switched on.
#include <string_view>

namespace game {

class DebugManager {
public:
    /// Off at start; nothing in the game switches it on.
    inline static bool isDebug = false;
    /// Logs `value` as an information line while isDebug is on.
    static void PrintDebug(std::string_view value);
};

}  // namespace game
