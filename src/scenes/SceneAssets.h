#pragma once
// SceneAssets: what every scene builder builds from, made once per content load and shared,
// read-only, by every load of every scene: the content's records and what the scene layer makes
// of them (the unit templates, the card catalogue with its card templates, every level's waves
// with the templates of their units).
#include <memory>

#include "content/GameContent.h"
#include "game/cards/CardDataList.h"
#include "game/units/EmenyWaveSettings.h"
#include "scenes/UnitTemplates.h"

namespace scenes {

struct SceneAssets {
    std::shared_ptr<const content::GameContent> content;
    std::shared_ptr<const UnitTemplates> units;
    /// The catalogue the game-wide manager holds.
    std::shared_ptr<const game::CardDataList> cards;
    /// Every level's waves, in `levelsWaves`; each battle plays a copy.
    std::shared_ptr<const game::EmenyWaveSettings> waves;
};

/// The assets of `content`; a content without some part (tests) gives assets without it. Throws a
/// ContentError naming screens.json when its layouts lack a control that a scene builder binds.
std::shared_ptr<const SceneAssets> MakeSceneAssets(std::shared_ptr<const content::GameContent> content);

}  // namespace scenes
