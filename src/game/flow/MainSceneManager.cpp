#include "game/flow/MainSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/Haptics.h"
#include "game/camera/CameraController.h"
#include "game/cards/DeckManager.h"
#include "game/cards/SpawnUnitCard.h"
#include "game/cards/TutorialController.h"
#include "game/dice/DiceController.h"
#include "game/dice/WorldDieController.h"
#include "game/dice/RessourceManager.h"
#include "game/economy/CollectionManager.h"
#include "game/economy/CurrencyMethods.h"
#include "game/economy/UpgradesManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveUtils.h"
#include "game/flow/UIManager.h"
#include "game/menu/MenuPagesManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/units/UnitsManager.h"
#include "game/util/GameSounds.h"

namespace game {

using engine::HapticPreset;

void MainSceneManager::OnStart() {
    ClampLevelIndex();
    Init();
}

void MainSceneManager::ClampLevelIndex() {
    GameManager* gm = gameManager();
    if (!gm || !gm->_LevelManager) return;
    // Only the upper bound: the index wraps to the first level once the catalogue is played through.
    if (gm->levelToPlay >= static_cast<int>(gm->_LevelManager->listLevels.size())) {
        gm->levelToPlay = 0;
        SaveUtils::SetLevelToPlay(0);
    }
}

void MainSceneManager::Init() {
    gameManager();
    gameHasStarted = true;
    if (_cameraController) _cameraController->ChangeCameraSize();  // a wider view on screens of about 16:9
    if (_unitsManager) _unitsManager->Init();  // both bases stand
    if (_uiManager) _uiManager->Init();          // the screens answer an end before the root does
    if (_deckManager) _deckManager->LoadDeck();  // the saved deck, or the first-time deck saved
    if (_collectionManager) _collectionManager->UpdateDeck();  // the deck view shows the owned cards
    // The player pressed PLAY in the last scene load, after that load's battle had ended: this
    // load starts its battle at once and shows no menu to guide.
    GameManager* gm = gameManager();
    const bool carriedStart = SaveUtils::GetFirstTimePlaying() != 0 && gm && gm->startBattleOnLoad && _uiManager;
    AdManager* ads = AdManager::TryInstance();
    if (ads) ads->Init();  // the network starts and both rewarded adverts load
    if (auto* menu = MenuPagesManager::TryInstance()) menu->Init(!carriedStart);  // tabs, first page, menu tutorial
    if (_upgradesManager) _upgradesManager->InitUpgrade();  // a fresh install's dice seeded, the shop drawn

    // Each manager answers an end before the scene root does, because it subscribed first.
    OnSuccess.AddListener([this] { OnSuccessCallback(); });
    OnGameOver.AddListener([this] { OnGameOverCallBack(); });

    if (SaveUtils::GetFirstTimePlaying() != 0) {
        // The menu shows and its start control starts the battle, unless the start was carried.
        if (carriedStart) {
            gm->startBattleOnLoad = false;
            _uiManager->OnPlayButtonClicked();
        } else if (ads) {
            ads->RequestBannerAd();  // the banner shows on the menu
        }
        return;
    }

    // Opening battle: no battle lost yet, so skip the menu and guide the first play.
    if (UIManager* ui = _uiManager.get()) {
        if (auto* battle = ui->GameUI.get()) battle->SetActive(true);
        if (auto* menu = ui->MenuUI.get()) menu->SetActive(false);
        if (auto* home = ui->homeButton.get()) home->SetActive(false);
    }
    StartBattle();
    engine::Ref<engine::GameObject> target = TutorialTargetCard();
    engine::Engine::Current()
        .tweens()
        .DelayedCall(kTutorialHandDelay, [this, target] { ShowTutorialHand(target.get()); }, true)
        .SetLink(gameObject());
}

engine::Ref<engine::GameObject> MainSceneManager::TutorialTargetCard() const {
    engine::Ref<engine::GameObject> target;
    if (!_deckManager) return target;
    for (const auto& card : _deckManager->playerDeck)
        if (card && card->gameObject().GetComponent<SpawnUnitCard>()) target = &card->gameObject();
    return target;
}

void MainSceneManager::ShowTutorialHand(engine::GameObject* card) {
    TutorialController* tutorial = TutorialController::TryInstance();
    if (!tutorial) return;  // a scene without the tutorial
    if (auto* kill = tutorial->tutoBaseKill.get()) kill->SetActive(true);
    if (tutorial->handDismissed) return;  // the player has already played a die
    engine::GameObject* die = nullptr;
    if (_ressourceManager && !_ressourceManager->dices.empty() && _ressourceManager->dices[0] &&
        _ressourceManager->dices[0]->worldDie)
        die = &_ressourceManager->dices[0]->worldDie->gameObject();
    tutorial->MoveHandDieToCard(die, card);
}

void MainSceneManager::StartBattle() {
    if (_ressourceManager) _ressourceManager->InitDice();  // the bar shows and starts recharging
    if (_unitsManager) _unitsManager->StartBattle();  // the wave data is reset and the waves begin
    if (_deckManager) _deckManager->Init();            // the first cards are dealt
    // The banner belongs to the menu: it would cover the dice bar.
    if (AdManager* ads = AdManager::TryInstance()) ads->DestroyBannerView();
    engine::Haptics::Play(HapticPreset::LightImpact);
}

void MainSceneManager::StopBattle() {
    // Ended before anything dies: a base that cannot fall raises no end event.
    gameHasStarted = false;
    if (_ressourceManager) _ressourceManager->HideDice();
    if (_uiManager) _uiManager->OnBattleLeft();  // the menu screen shows, the others hide
    if (_unitsManager) _unitsManager->StopBattle();  // every unit dies unpaid, the waves stop
    if (_deckManager) _deckManager->ResetDeck();      // the used pile returns to the draw pile
}

void MainSceneManager::EndBattle(bool victory) {
    const Outcome outcome = victory ? Outcome::Victory : Outcome::Defeat;
    if (_outcome != Outcome::None && _outcome != outcome) {
        engine::Log::Error(victory ? "MainSceneManager: the battle is already lost; a victory is ignored"
                                   : "MainSceneManager: the battle is already won; a defeat is ignored");
        return;
    }
    _outcome = outcome;
    if (victory)
        OnSuccess.Invoke();
    else
        OnGameOver.Invoke();
}

void MainSceneManager::OnSuccessCallback() {
    gameHasStarted = false;
    isVictory = true;
    Analytics::LevelComplete.Raise();
    engine::Haptics::Play(HapticPreset::Success);
    engine::Audio::Play(sounds::kVictory);
}

void MainSceneManager::OnGameOverCallBack() {
    gameHasStarted = false;
    isVictory = false;
    Analytics::LevelFail.Raise();

    int coins = CurrencyMethods::GetValue(CurrencyType::Coins);
    if (coins <= 4 && SaveUtils::GetFirstTimePlaying() == 0) {
        CurrencyMethods::Add(CurrencyType::Coins, 5);  // consolation for a first loss
    } else {
        ApplyCoinTopUp();
    }
    if (auto* tutorial = TutorialController::TryInstance())
        if (auto* kill = tutorial->tutoBaseKill.get()) kill->SetActive(false);
    SaveUtils::SetFirstTimePlaying(1);
    engine::Haptics::Play(HapticPreset::Failure);
    engine::Audio::Play(sounds::kDefeat);
}

void MainSceneManager::ApplyCoinTopUp() {
    if (SaveUtils::GetNbTimesInMenu() == 1) CurrencyMethods::RaiseTo(CurrencyType::Coins, kCoinFloor);
}

void MainSceneManager::OnQuit() { ApplyCoinTopUp(); }

}  // namespace game
