#pragma once
// DiceLoader: the dice of content/dice.json: the die kinds, the bar's base cooldown and the look of
// the world dice. The dice bar's layout is the interface's (screens.json, ScreensLoader.h).
//
//   {"diceCooldown": 5,
//    "dice": [{"name": "D6", "faceCount": 6, "cooldown": 5, "dieSprite": "die6"}, ...],
//    "worldDie": {"animator": "worldDie", "grayedLevel": 0.4, "blendColorDuration": 0.25, "size": 1.5,
//                 "models": [{"faceCount": 6, "material": {"name": "die6", "color": [1, 1, 1, 1]}}, ...],
//                 "selectedFx": {"color": [1, 0.9, 0.3, 1], "burst": 12}}}
//
// The kinds and the models each cover the six face counts 4, 6, 8, 10, 12 and 20, once each. The
// animator names a controller of animators.json with the bool parameters "reset", "Roll", "Drop"
// and "ready". Refused with a ContentError naming the file, the JSON path and the reason: a missing
// or mistyped value, a base cooldown that is not above 0, a face count outside the six or given
// twice, a face count left out, an unknown controller, and any member the reader does not know.
#include <filesystem>
#include <map>
#include <memory>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/dice/DiceDataList.h"

namespace content {

/// How every world die looks: its models, its greyed level and colour blend, its selection effect.
struct WorldDieLook {
    std::shared_ptr<const engine::AnimatorController> animator;
    float grayedLevel = 0.4f;
    float blendColorDuration = 0.25f;
    /// The scale of each model, in world units.
    float size = 1.5f;
    /// The material of each model, by its face count.
    std::map<int, engine::Material> models;
    engine::Color selectedFxColor{1.0f, 0.9f, 0.3f, 1.0f};
    int selectedFxBurst = 12;
};

struct DiceContent {
    std::shared_ptr<const game::DiceDataList> catalog;
    /// Seconds: the base cooldown of every bar die.
    float diceCooldown = 5.0f;
    WorldDieLook worldDie;
};

/// Reads `root` (the top-level object of dice.json) with the controllers it may name.
DiceContent LoadDice(const Node& root, const AnimatorControllerLoader::Controllers& animators);
/// Reads `folder`/dice.json with the controllers of `folder`/animators.json.
DiceContent LoadDice(const std::filesystem::path& folder);

}  // namespace content
