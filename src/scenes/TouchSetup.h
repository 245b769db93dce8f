#pragma once
// The battle scene's touch side: the touch manager, which turns the finger into die plays, and the
// tutorial's objects on their own overlay above every other interface: the sliding hand of the
// opening battle (`handImageAnimDragDropParent`, with its animation controller and the receiver of
// its drop animation's event), the opening battle's banner (`tutoBaseKill`), and the pointing hand,
// dark overlay, input blockers and highlight of the menu guidance. Every tutorial object starts
// hidden; the hand and the banner take no pointer, so they never hide a die or a card.
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the touch manager and the tutorial to the battle scene being built; fills `parts.tutorial`.
void AddTouch(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

}  // namespace scenes
