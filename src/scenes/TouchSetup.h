#pragma once
// The battle scene's touch side: the touch manager, which turns the finger into die plays, and the
// tutorial's objects on their own overlay, laid out by the "tutorial" canvas of
// content/screens.json: the sliding hand of the opening battle (`handImageAnimDragDropParent`, to
// which the scene gives its animation controller and the receiver of its drop animation's event),
// the opening battle's banner (`tutoBaseKill`), and the pointing hand, dark overlay, input
// blockers and highlight of the menu guidance (`handImagePointing`, `blackImage`,
// `blockImageBottom`, `blockImageTop`, `mask`). As shipped every tutorial object starts hidden, and
// the hand and the banner take no pointer, so they never hide a die or a card.
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the touch manager and the tutorial to the battle scene being built; fills `parts.tutorial`.
void AddTouch(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

/// Throws a ContentError naming screens.json unless the tutorial canvas holds each tutorial object
/// once, among its own elements.
void CheckTutorial(const content::ScreensContent& screens);

}  // namespace scenes
