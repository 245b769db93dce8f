#pragma once
// Where the player's targets are on the screen, in pixels from the bottom left: a bar die through
// its interface rectangle, a card spot through the main camera. The script's roads press and tap
// there, and the browser page tells its test where to touch.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}  // namespace engine

namespace app {

/// The scene's main camera; throws std::runtime_error naming what it was needed for.
const engine::Camera& MainCamera(const char* purpose);
/// The middle of bar die `index` (0 is the leftmost); throws std::runtime_error when there is none.
engine::Vector2 DiePoint(int index);
/// Card spot `index` on the screen, in the order the deck fills the spots; throws std::runtime_error
/// when there is none or it is behind the camera.
engine::Vector2 SpotPoint(int index);

}  // namespace app
