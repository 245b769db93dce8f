#pragma once
// UWarriorController: the melee soldier. Its blow is the attacker's own melee attack.
#include "game/units/UnitAttackerController.h"

namespace game {

class UWarriorController : public UnitAttackerController {};

}  // namespace game
