#pragma once
// DiceLoader: the dice of content/dice.json: the die kinds, the bar's base cooldown, the look of
// the world dice and the place of the dice bar on the screen.
//
//   {"diceCooldown": 5,
//    "dice": [{"name": "D6", "faceCount": 6, "cooldown": 5, "dieSprite": "die6"}, ...],
//    "worldDie": {"animator": "worldDie", "grayedLevel": 0.4, "blendColorDuration": 0.25, "size": 1.5,
//                 "models": [{"faceCount": 6, "material": {"name": "die6", "color": [1, 1, 1, 1]}}, ...],
//                 "selectedFx": {"color": [1, 0.9, 0.3, 1], "burst": 12}},
//    "bar": {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "dieSize": [88, 88],
//            "spacing": 12, "fontSize": 44, "color": [...], "cooldownColor": [...]}}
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
#include "engine/ui/RectTransform.h"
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

/// Where the dice bar sits on the battle screen and how its dice look.
struct DiceBarLayout {
    /// The bar's rectangle; its width follows from the dice and the spacing.
    engine::RectTransformDef bar;
    engine::Vector2 dieSize{88, 88};
    float spacing = 12.0f;
    int fontSize = 44;
    engine::Color color{0.15f, 0.15f, 0.2f, 0.85f};
    engine::Color cooldownColor{0.35f, 0.75f, 1.0f, 0.8f};
};

struct DiceContent {
    std::shared_ptr<const game::DiceDataList> catalog;
    /// Seconds: the base cooldown of every bar die.
    float diceCooldown = 5.0f;
    WorldDieLook worldDie;
    DiceBarLayout bar;
};

/// Reads `root` (the top-level object of dice.json) with the controllers it may name.
DiceContent LoadDice(const Node& root, const AnimatorControllerLoader::Controllers& animators);
/// Reads `folder`/dice.json with the controllers of `folder`/animators.json.
DiceContent LoadDice(const std::filesystem::path& folder);

}  // namespace content
