/*
 * Builds the opening scene around the GameManager, which is filled from the loaded content. One
 * flag, ignoreMenu, both tells MenuSceneManager whether to skip and decides whether a title screen
 * is drawn. When it is drawn, a click on its start control is passed to MenuUIManager.
 */
#include "scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuSceneManager.h"
#include "game/flow/MenuUIManager.h"
#include "scenes/Kit.h"
#include "scenes/ServicesSetup.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr Control kStartButton{"startButton", content::ElementKind::Button};

/// The title and the start control of a start scene that waits for the player.
void AddTitleScreen(engine::Scene& scene, const content::ScreensContent& screens, game::MenuUIManager& menu) {
    GameObject& canvas = AddCanvas(scene, screens.start);
    const Elements title = BuildElements(canvas, screens.start.elements);
    title.Get<engine::Button>(kStartButton).onClick.Bind([menuRef = engine::Ref<game::MenuUIManager>(menu)] {
        if (menuRef) menuRef->OnStartButtonClicked();
    });
}

}  // namespace

// The result refers to the component inside the scene, so a caller can go on setting it up.
game::GameManager& AddGameManager(engine::Scene& scene, const SceneAssets& assets) {
    const content::GameContent& content = *assets.content;
    auto& gm = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    gm._LevelManager = content.levels;
    gm.CurrenciesData[game::CurrencyType::Coins] = {"coin"};
    gm.CurrenciesData[game::CurrencyType::Gems] = {"gem"};
    // Content without dice leaves the manager's own initial value in place.
    if (content.dice) gm._diceData = content.dice->catalog;
    gm._upgradeData = content.prices;
    return gm;
}

void BuildStartScene(engine::Scene& scene, const SceneAssets& assets, bool ignoreMenu) {
    AddGameManager(scene, assets);
    AddAnalytics(scene);
    scene.CreateObject("MenuSceneManager").AddComponent<game::MenuSceneManager>(ignoreMenu);
    auto& menu = scene.CreateObject("MenuUIManager").AddComponent<game::MenuUIManager>();
    // The screens are dereferenced only on this path, so content without them can still build a
    // skipped start scene, while one that waits for the player needs them.
    if (!ignoreMenu) AddTitleScreen(scene, *assets.content->screens, menu);  // a skipped start scene shows nothing
}

void CheckStartScreen(const content::ScreensContent& screens) { RequireControl(screens.file, screens.start, kStartButton); }

}  // namespace scenes
