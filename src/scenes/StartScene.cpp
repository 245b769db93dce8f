#include "scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuSceneManager.h"
#include "game/flow/MenuUIManager.h"
#include "scenes/ScreensSetup.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::RectTransformDef;

GameObject& Element(GameObject& parent, const char* name, RectTransformDef rect) {
    GameObject& object = parent.world().CreateObject(name, &parent.transform());
    object.AddComponent<engine::RectTransform>().Place(rect);
    return object;
}

RectTransformDef Centred(engine::Vector2 anchor, engine::Vector2 size) {
    RectTransformDef rect;
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    return rect;
}

/// The title and the start control of a start scene that waits for the player.
void AddTitleScreen(engine::Scene& scene, game::MenuUIManager& menu) {
    GameObject& canvas = scene.CreateObject("StartCanvas");
    canvas.AddComponent<engine::Canvas>();
    KeepReferenceOnScreen(canvas);

    RectTransformDef whole;
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    whole.sizeDelta = {0, 0};
    Element(canvas, "Background", whole).AddComponent<engine::Image>().color = {0.07f, 0.09f, 0.16f, 1.0f};

    auto& title = Element(canvas, "Title", Centred({0.5f, 0.65f}, {480, 110})).AddComponent<engine::Text>("DICE SIEGE");
    title.fontSize = 72;
    title.color = {1.0f, 0.86f, 0.3f, 1.0f};

    GameObject& start = Element(canvas, "startButton", Centred({0.5f, 0.35f}, {300, 110}));
    start.AddComponent<engine::Image>().color = {0.2f, 0.66f, 0.3f, 1.0f};
    start.AddComponent<engine::Button>().onClick.Bind([menuRef = engine::Ref<game::MenuUIManager>(menu)] {
        if (menuRef) menuRef->OnStartButtonClicked();
    });
    Element(start, "Label", whole).AddComponent<engine::Text>("START").fontSize = 52;
}

}  // namespace

game::GameManager& AddGameManager(engine::Scene& scene, const content::GameContent& content) {
    auto& gm = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    gm._LevelManager = content.levels;
    gm.CurrenciesData[game::CurrencyType::Coins] = {"coin"};
    gm.CurrenciesData[game::CurrencyType::Gems] = {"gem"};
    if (content.dice) gm._diceData = content.dice->catalog;
    return gm;
}

void BuildStartScene(engine::Scene& scene, const content::GameContent& content, bool ignoreMenu) {
    AddGameManager(scene, content);
    scene.CreateObject("MenuSceneManager").AddComponent<game::MenuSceneManager>(ignoreMenu);
    auto& menu = scene.CreateObject("MenuUIManager").AddComponent<game::MenuUIManager>();
    if (!ignoreMenu) AddTitleScreen(scene, menu);  // a skipped start scene shows nothing
}

}  // namespace scenes
