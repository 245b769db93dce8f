#include "scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuSceneManager.h"
#include "game/flow/MenuUIManager.h"
#include "scenes/Kit.h"
#include "scenes/ScreensSetup.h"

namespace scenes {

namespace {

using engine::GameObject;

/// The title and the start control of a start scene that waits for the player.
void AddTitleScreen(engine::Scene& scene, game::MenuUIManager& menu) {
    GameObject& canvas = scene.CreateObject("StartCanvas");
    canvas.AddComponent<engine::Canvas>();
    KeepReferenceOnScreen(canvas, kScreensReference);

    Element(canvas, "Background", Fill()).AddComponent<engine::Image>().color = {0.07f, 0.09f, 0.16f, 1.0f};
    AddText(Element(canvas, "Title", At({0.5f, 0.65f}, {480, 110})), "DICE SIEGE", 72, {1.0f, 0.86f, 0.3f, 1.0f});

    GameObject& start = Element(canvas, "startButton", At({0.5f, 0.35f}, {300, 110}));
    start.AddComponent<engine::Image>().color = {0.2f, 0.66f, 0.3f, 1.0f};
    start.AddComponent<engine::Button>().onClick.Bind([menuRef = engine::Ref<game::MenuUIManager>(menu)] {
        if (menuRef) menuRef->OnStartButtonClicked();
    });
    Element(start, "Label", Fill()).AddComponent<engine::Text>("START").fontSize = 52;
}

}  // namespace

game::GameManager& AddGameManager(engine::Scene& scene, const SceneAssets& assets) {
    const content::GameContent& content = *assets.content;
    auto& gm = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    gm._LevelManager = content.levels;
    gm.CurrenciesData[game::CurrencyType::Coins] = {"coin"};
    gm.CurrenciesData[game::CurrencyType::Gems] = {"gem"};
    if (content.dice) gm._diceData = content.dice->catalog;
    return gm;
}

void BuildStartScene(engine::Scene& scene, const SceneAssets& assets, bool ignoreMenu) {
    AddGameManager(scene, assets);
    scene.CreateObject("MenuSceneManager").AddComponent<game::MenuSceneManager>(ignoreMenu);
    auto& menu = scene.CreateObject("MenuUIManager").AddComponent<game::MenuUIManager>();
    if (!ignoreMenu) AddTitleScreen(scene, menu);  // a skipped start scene shows nothing
}

}  // namespace scenes
