#pragma once
// The battle scene's screens: one canvas, authored for a 540 x 960 portrait screen, holding the
// menu (title, level bar, play control), the battle screen (home control, the battle progress
// display with its wave markers, banner and fill, the ten-warriors advert button), the success
// screen and the game-over screen (coins, progress, rate, the double-coins advert buttons and the
// next, previous, retry and menu controls). The menu shows when the scene loads; the others are
// hidden.
//
// Every element is anchored to an edge, a corner or a fraction of the screen, and the canvas keeps
// the whole 540 x 960 reference inside the screen whatever its shape, so every control stays on
// screen, and so reachable, at any window size (tiny and landscape included).
//
// Controls are named after what they do (`playButton`, `homeButton`, `nextButton`,
// `previousButton`, `retryButton`, `menuButton`; the advert buttons after their UIManager fields),
// so that scripts can click them by name.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// The canvas size the screens are laid out for.
inline constexpr engine::Vector2 kScreensReference{540.0f, 960.0f};
/// The screens' canvas lies over the battle's other interfaces but under the coin counter, whose
/// coins fly over the end screens.
inline constexpr int kScreensCanvasOrder = 8;

/// Adds the screens to the battle scene being built and binds the controls: the home control to
/// `parts.root`, the battle progress display (`parts.timeline`) to `parts.units`, when there are
/// such parts. Fills `parts.ui` and `parts.timeline`.
void AddScreens(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts);

/// The names of the controls of the screens, as the state dump lists them.
const std::vector<std::string>& ScreenControlNames();

}  // namespace scenes
