#pragma once
// ContentTemplates: what the scene layer makes of the content's records, once per content load,
// for every scene it builds to share: the unit templates, the card catalogue with its card
// templates, and every level's waves with the templates of their units.
#include <memory>

#include "content/GameContent.h"
#include "game/cards/CardDataList.h"
#include "game/units/EmenyWaveSettings.h"
#include "scenes/UnitTemplates.h"

namespace scenes {

struct ContentTemplates {
    std::shared_ptr<const UnitTemplates> units;
    /// The catalogue the game-wide manager holds.
    std::shared_ptr<const game::CardDataList> cards;
    /// Every level's waves, in `levelsWaves`; each battle plays a copy.
    std::shared_ptr<const game::EmenyWaveSettings> waves;
};

/// Builds the templates of `content` (as LoadGameContent gives it: every asset present).
ContentTemplates BuildContentTemplates(const content::GameContent& content);

}  // namespace scenes
