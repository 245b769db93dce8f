#pragma once
// The interface's decorative behaviours and where they go, with their authored values in one
// place: the menu tab's new-item badge bounces, the play control breathes, the end screens' titles
// and coins and the shop's dice pop in. None of them takes part in the game's logic, and a pop-in's
// random start draws from the decorations' own stream.
#include <string_view>

#include "engine/core/GameObject.h"

namespace scenes {

/// A badge that asks to be seen: a quick bounce between its size and a little more.
void Bounce(engine::GameObject& object);
/// A control that asks to be pressed: a slow, eased breath.
void Breathe(engine::GameObject& object);
/// An element that pops in when its screen first shows.
void PopIn(engine::GameObject& object);

/// Whether an element of an end screen, named so, pops in (its title and its coin).
bool PopsInOnEndScreen(std::string_view name);

}  // namespace scenes
