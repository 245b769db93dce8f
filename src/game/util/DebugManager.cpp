/*
 * Passes messages to the engine log only while the flag is set.
 */
#include "game/util/DebugManager.h"

#include "engine/core/Log.h"

namespace game {

void DebugManager::PrintDebug(std::string_view value) {
    if (isDebug) engine::Log::Info(value);
}

}  // namespace game
