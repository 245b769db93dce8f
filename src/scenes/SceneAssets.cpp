#include "scenes/SceneAssets.h"

#include "scenes/ScreensSetup.h"
#include "scenes/StartScene.h"
#include "scenes/TouchSetup.h"

namespace scenes {

std::shared_ptr<const SceneAssets> MakeSceneAssets(std::shared_ptr<const content::GameContent> content) {
    // The layouts are checked for every control the builders bind now, so that a screen is never
    // found wanting while a scene is built.
    if (content->screens) {
        CheckScreens(*content->screens);
        CheckStartScreen(*content->screens);
        CheckTutorial(*content->screens);
    }
    auto assets = std::make_shared<SceneAssets>();
    assets->units = content->units;
    assets->cards = content->cards;
    assets->content = std::move(content);
    return assets;
}

}  // namespace scenes
