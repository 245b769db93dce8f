/*
 * Turns the index of a die or a card spot into a point on the screen, looking up the manager in
 * the scene again at each call. A die has an interface rectangle already measured on the screen,
 * so its centre is the answer. A card spot stands in the world, so its position goes through the
 * main camera first. A missing manager, object or camera ends in std::runtime_error with a reason,
 * so the caller gets no made-up point.
 */
#include "app/script/Targets.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"

namespace app {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 WorldPoint(const engine::Camera& camera, Vector3 world, const std::string& what) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Depth is tested before x and y are used, since a point behind the camera can still project
    // to coordinates that look valid.
    if (screen.z <= 0) throw std::runtime_error(fmt::format("{} is behind the camera", what));
    return {screen.x, screen.y};
}

}  // namespace

const engine::Camera& MainCamera(const char* purpose) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error(fmt::format("there is no main camera to find {} on the screen", purpose));
    return *camera;
}

Vector2 DiePoint(int index) {
    auto* bar = game::RessourceManager::TryInstance();
    if (!bar) throw std::runtime_error("the scene holds no dice bar");
    const int count = static_cast<int>(bar->dices.size());
    if (index >= count)
        throw std::runtime_error(
            fmt::format("die {} is out of range: the dice bar has {} dice (0 to {})", index, count, count - 1));
    const game::DiceController* die = bar->dices[static_cast<size_t>(index)].get();
    // An empty slot and a die without a rectangle both give null here and share the error below.
    const engine::RectTransform* rect = die ? die->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) throw std::runtime_error(fmt::format("die {} has no place on the screen", index));
    return rect->screenRect().center();
}

Vector2 SpotPoint(int index) {
    auto* deck = game::DeckManager::TryInstance();
    if (!deck) throw std::runtime_error("the scene holds no card spots");
    const int count = static_cast<int>(deck->worldCardPosition.size());
    if (index >= count)
        throw std::runtime_error(
            fmt::format("there is no spot {}: the battlefield has {} card spots (0 to {})", index, count, count - 1));
    const game::WorlCardSpotController* spot = deck->worldCardPosition[static_cast<size_t>(index)].get();
    // An empty slot still counts towards the range above, so it needs its own check.
    if (!spot) throw std::runtime_error(fmt::format("spot {} is gone", index));
    return WorldPoint(MainCamera("the card spots"), spot->transform().position(), fmt::format("spot {}", index));
}

}  // namespace app
