#pragma once
// SceneAssets: what every scene builder builds from, made once per content load and shared,
// read-only, by every load of every scene: the content's records and the templates made from
// them.
#include <memory>

#include "content/GameContent.h"

namespace scenes {

struct SceneAssets {
    std::shared_ptr<const content::GameContent> content;
    /// The unit, projectile and effect templates.
    std::shared_ptr<const content::UnitTemplates> units;
    /// The card catalogue with each card's template.
    std::shared_ptr<const game::CardDataList> cards;
};

/// The assets of `content`; a content without some part (tests) gives assets without it. Throws a
/// ContentError naming screens.json when its layouts lack a control that a scene builder binds.
std::shared_ptr<const SceneAssets> MakeSceneAssets(std::shared_ptr<const content::GameContent> content);

}  // namespace scenes
