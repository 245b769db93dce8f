#pragma once
// The battle scene's screens, as content/screens.json lays them out on one canvas: the menu
// (title, level bar, play control), the battle screen (home control, the battle progress display
// with its wave markers, banner and fill, the ten-warriors advert button), the success screen and
// the game-over screen (coins, progress, rate, the double-coins advert buttons and the next,
// previous, retry and menu controls). The screens are drawn in file order; as shipped the menu
// shows when the scene loads and the others are hidden.
//
// Every element is anchored to an edge, a corner or a fraction of the screen, and the canvas keeps
// the whole reference resolution inside the screen whatever its shape, so every control stays on
// screen, and so reachable, at any window size (tiny and landscape included).
//
// Each screen the game knows has a builder here that binds its controls by name (`playButton`,
// `homeButton`, `nextButton`, `previousButton`, `retryButton`, `menuButton`; the advert buttons
// after their UIManager fields), so that scripts can click them by name too; a screen of the file
// that no builder knows is drawn as authored. A new screen is a new entry of the file plus a
// builder in the table of ScreensSetup.cpp.
#include <string>
#include <vector>

#include "content/ScreensLoader.h"
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the screens to the battle scene being built and binds the controls: the home control to
/// `parts.root`, the battle progress display (`parts.timeline`) to `parts.units`, when there are
/// such parts. Fills `parts.ui` and `parts.timeline`.
void AddScreens(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

/// Throws a ContentError naming screens.json unless it holds every screen and control the builders
/// bind, each once in its screen and of the kind bound.
void CheckScreens(const content::ScreensContent& screens);

/// The names of the controls of the screens, as the state dump lists them.
const std::vector<std::string>& ScreenControlNames();

}  // namespace scenes
