#include "scenes/SceneAssets.h"

namespace scenes {

std::shared_ptr<const SceneAssets> MakeSceneAssets(std::shared_ptr<const content::GameContent> content) {
    auto assets = std::make_shared<SceneAssets>();
    assets->units = content->units;
    assets->cards = content->cards;
    assets->content = std::move(content);
    return assets;
}

}  // namespace scenes
