#include "scenes/Decorations.h"

#include "game/util/BouncingObject.h"
#include "game/util/ScaleWithEase.h"
#include "game/util/SmoothScalingObject.h"

namespace scenes {

void Bounce(engine::GameObject& object) {
    auto& bounce = object.AddComponent<game::BouncingObject>();
    bounce.minScale = {1, 1, 1};
    bounce.maxScale = {1.3f, 1.3f, 1};
    bounce.bounceSpeed = 2.5f;
}

void Breathe(engine::GameObject& object) {
    auto& breath = object.AddComponent<game::SmoothScalingObject>();
    breath.minScale = {1, 1, 1};
    breath.maxScale = {1.05f, 1.05f, 1};
    breath.scaleSpeed = 0.9f;
}

void PopIn(engine::GameObject& object) {
    auto& pop = object.AddComponent<game::ScaleWithEase>();
    // Short, so that a player who taps at once finds everything in place.
    pop.randomWait = 0.25f;
    pop.duration = 0.35f;
    // A little beyond the size, then back: a pop rather than a grow.
    pop.easeCurve = [](float t) {
        const float s = 1.70158f;
        const float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    };
}

bool PopsInOnEndScreen(std::string_view name) { return name == "Title" || name == "CoinImage"; }

}  // namespace scenes
