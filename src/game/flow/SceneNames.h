#pragma once
// The names under which the game's scenes are loaded. The battle scene answers to two names: the
// start scene reaches it as "Level", the end screens reload it as "MainCard".
namespace game {

inline constexpr const char* kStartSceneName = "Start";
inline constexpr const char* kLevelSceneName = "Level";
inline constexpr const char* kBattleSceneName = "MainCard";

}  // namespace game
