#include "scenes/BattleScene.h"

#include "game/camera/CameraController.h"
#include "game/economy/CurrenciesManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/Timer.h"
#include "game/economy/CollectionManager.h"
#include "game/economy/UpgradesManager.h"
#include "game/cards/DeckManager.h"
#include "game/dice/RessourceManager.h"
#include "game/flow/UIManager.h"
#include "game/units/UnitsManager.h"
#include "scenes/CameraSetup.h"
#include "scenes/CardsSetup.h"
#include "scenes/DiceSetup.h"
#include "scenes/ScreensSetup.h"
#include "scenes/ServicesSetup.h"
#include "scenes/StartScene.h"
#include "scenes/TouchSetup.h"
#include "scenes/UnitsSetup.h"

namespace scenes {

void ConnectSceneRoot(const BattleParts& parts) {
    if (!parts.root) return;
    parts.root->_cameraController = parts.camera;
    parts.root->_unitsManager = parts.units;
    parts.root->_uiManager = parts.ui;
    parts.root->_ressourceManager = parts.dice;
    parts.root->_deckManager = parts.deck;
    parts.root->_upgradesManager = parts.upgrades;
    parts.root->_collectionManager = parts.collection;
}

void BuildBattleScene(engine::Scene& scene, const SceneAssets& assets) {
    BattleParts parts;
    // Listed in the order their components are created, which is the order they update in.
    // The game-wide manager comes from the start scene; a battle scene loaded on its own makes one.
    parts.gameManager = game::GameManager::TryInstance();
    if (!parts.gameManager) parts.gameManager = &AddGameManager(scene, assets);
    AddAnalytics(scene);
    AddCamera(scene, assets, parts);
    parts.root = &scene.CreateObject("MainSceneManager").AddComponent<game::MainSceneManager>();
    scene.CreateObject("Timer").AddComponent<game::Timer>();
    scene.CreateObject("CurrenciesManager").AddComponent<game::CurrenciesManager>();
    AddTouch(scene, assets, parts);
    AddUnits(scene, assets, parts);
    AddScreens(scene, assets, parts);
    AddDice(scene, assets, parts);
    AddCards(scene, assets, parts);
    AddServices(scene, assets, parts);
    // Last: its starter updates after the camera's sizing, so each fit begins from a sized view.
    AddCameraFit(scene, assets, parts);
    ConnectSceneRoot(parts);
}

}  // namespace scenes
