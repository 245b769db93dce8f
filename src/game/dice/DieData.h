#pragma once
// DieData: one die kind of the catalogue, as authored. The game reads the face count (to find a
// kind) and the picture (the shop shows it); the name and the cooldown are kept for the authors.
#include <string>

namespace game {

struct DieData {
    std::string name;
    int faceCount = 6;
    /// Seconds; informative only: every bar die recharges from the bar's base cooldown.
    float cooldown = 0.0f;
    /// The die's picture in the shop (a sprite name of the content).
    std::string dieSprite;
};

}  // namespace game
