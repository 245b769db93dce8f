/*
 * Counts scaled game time on top of the saved total, so a paused battle adds nothing, and saves
 * only on quit.
 */
#include "game/flow/Timer.h"

#include "engine/core/Time.h"
#include "game/flow/SaveUtils.h"

namespace game {

void Timer::OnStart() { totalPlayTime = SaveUtils::GetTotalPlayTime(); }
void Timer::OnUpdate() { totalPlayTime += engine::Time::deltaTime(); }
void Timer::OnQuit() { SaveUtils::SetTotalPlayTime(totalPlayTime); }

}  // namespace game
