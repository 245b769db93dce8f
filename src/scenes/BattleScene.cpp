#include "scenes/BattleScene.h"

#include "game/cards/TouchManager.h"
#include "game/economy/CurrenciesManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/Timer.h"
#include "engine/render/Camera.h"
#include "scenes/CardsSetup.h"
#include "scenes/DiceSetup.h"
#include "scenes/ScreensSetup.h"
#include "scenes/StartScene.h"
#include "scenes/TouchSetup.h"
#include "scenes/UnitsSetup.h"

namespace scenes {

namespace {

/// The battle's camera, looking down the z axis at the battlefield's plane.
void AddMainCamera(engine::Scene& scene, const content::BattlefieldLayout& layout) {
    auto& object = scene.CreateObject("Main Camera");
    object.transform().SetPosition(layout.cameraPosition);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.SetOrthographicSize(layout.cameraOrthographicSize);
}

}  // namespace

void BuildBattleScene(engine::Scene& scene, const content::GameContent& content, const ContentTemplates& templates) {
    // Listed in the order their components are created, which is the order they update in.
    // The game-wide manager comes from the start scene; a battle scene loaded on its own makes one.
    if (!game::GameManager::TryInstance()) AddGameManager(scene, content);
    AddMainCamera(scene, *content.battlefield);
    auto& root = scene.CreateObject("MainSceneManager").AddComponent<game::MainSceneManager>();
    scene.CreateObject("Timer").AddComponent<game::Timer>();
    scene.CreateObject("CurrenciesManager").AddComponent<game::CurrenciesManager>();
    AddTouch(scene, content);
    AddUnits(scene, content, templates);
    root._uiManager = &AddScreens(scene, content);
    root._ressourceManager = &AddDice(scene, content);
    root._deckManager = &AddCards(scene, content, templates);
}

}  // namespace scenes
