#include "game/flow/UIManager.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/DeckManager.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/SaveUtils.h"
#include "game/flow/SceneNames.h"
#include "game/menu/TimelineManager.h"
#include "game/services/AdManager.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitsManager.h"

namespace game {

using engine::HapticPreset;

GameManager* UIManager::gameManager() {
    if (!_gameManager.alive()) _gameManager = GameManager::Instance();
    return _gameManager.get();
}

void UIManager::SetShown(const engine::Ref<engine::GameObject>& screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

void UIManager::Init() {
    MainSceneManager* root = mainSceneManager();
    if (!root) return;
    // The root holds this manager for the whole scene load, so the listeners go with it.
    engine::Ref<UIManager> self(this);
    root->OnSuccess.AddListener([self] {
        if (self) self->OnSuccessCallback();
    });
    root->OnGameOver.AddListener([self] {
        if (self) self->OnGameOverCallback();
    });
}

void UIManager::OnSuccessCallback() {
    _battleEnded = true;
    CloseLeaveDialog();
    SetShown(GameUI, false);
    SetShown(SuccesUI, true);
    _winCoinsShown = true;
    ShowResults();
}

void UIManager::OnGameOverCallback() {
    _battleEnded = true;
    CloseLeaveDialog();
    _loseCoinsShown = true;
    ShowResults();
    if (fillImageProgressBar) {
        TimelineManager* timeline = TimelineManager::Instance();
        if (timeline && timeline->fillImage) fillImageProgressBar->SetFillAmount(timeline->fillImage->fillAmount());
    }
    if (completionRateText) {
        UnitsManager* units = UnitsManager::Instance();
        if (units && units->waveSettings)
            completionRateText->text = CompletionRateText(units->waveSettings->GetBattleCompletionRate());
    }
    SetShown(GameUI, false);
    SetShown(GameOverUI, true);
}

namespace {
/// The enemies killed in this battle: the units manager also counts the enemy base's fall.
int EnemiesKilled(const UnitsManager& units) {
    const bool baseFell = units.enemyBase && units.enemyBase->state == UnitState::Dead;
    return units.totalEnemiesKilled - (baseFell ? 1 : 0);
}
}  // namespace

void UIManager::ShowResults() {
    MainSceneManager* root = mainSceneManager();
    UnitsManager* units = UnitsManager::TryInstance();
    _coinsShown = root ? root->coinsCollectedInGame : 0;
    _killsShown = units ? EnemiesKilled(*units) : 0;
    const std::string kills = KillsText(_killsShown, units ? units->totalEnemiesLevel : 0);
    if (_winCoinsShown) {
        if (textCoinsCollectedWin) textCoinsCollectedWin->text = WinCoinsText(_coinsShown);
        if (textKillsWin) textKillsWin->text = kills;
    }
    if (_loseCoinsShown) {
        if (textCoinsCollectedLose) textCoinsCollectedLose->text = LoseCoinsText(_coinsShown);
        if (textKillsLose) textKillsLose->text = kills;
    }
}

void UIManager::OnUpdate() {
    if (!_winCoinsShown && !_loseCoinsShown) return;
    // Coins of the last kills land after the end, and an arrow in flight may still kill.
    MainSceneManager* root = mainSceneManager();
    UnitsManager* units = UnitsManager::TryInstance();
    if ((root && root->coinsCollectedInGame != _coinsShown) || (units && EnemiesKilled(*units) != _killsShown))
        ShowResults();
}

void UIManager::OnStartButtonClicked() { SetShown(GameUI, true); }

void UIManager::OnPlayButtonClicked() {
    if (_battleEnded) {
        // Nothing of an ended battle acts again, so the next battle needs a fresh load; the press
        // is carried over it, so that one press starts the battle.
        if (GameManager* gm = gameManager()) gm->startBattleOnLoad = true;
        engine::LoadScene(kBattleSceneName);
        return;
    }
    OnStartButtonClicked();
    SetShown(MenuUI, false);
    if (MainSceneManager* root = mainSceneManager()) root->StartBattle();
}

void UIManager::OnMenuButtonClicked() {
    engine::Haptics::Play(HapticPreset::LightImpact);
    SetShown(GameUI, false);
    SetShown(SuccesUI, false);
    SetShown(GameOverUI, false);
    SetShown(MenuUI, true);
    if (AdManager* ads = AdManager::TryInstance()) ads->RequestBannerAd();  // the banner shows on the menu
}

void UIManager::OnHomeButtonClicked() {
    MainSceneManager* root = mainSceneManager();
    if (_battleEnded || !leaveDialog || !root || !root->gameHasStarted) return;
    engine::Haptics::Play(HapticPreset::LightImpact);
    SetShown(leaveDialog, true);
    // Nothing of the battle moves while the player decides; the dialog's controls run regardless.
    engine::Time::SetTimeScale(0.0f);
}

void UIManager::OnStayButtonClicked() { CloseLeaveDialog(); }

void UIManager::OnLeaveButtonClicked() {
    CloseLeaveDialog();
    if (MainSceneManager* root = mainSceneManager()) root->StopBattle();
}

void UIManager::CloseLeaveDialog() {
    if (!leaveDialog || !leaveDialog->activeSelf()) return;
    SetShown(leaveDialog, false);
    engine::Time::SetTimeScale(1.0f);
}

void UIManager::OnBattleLeft() {
    _battleEnded = true;
    CloseLeaveDialog();
    OnMenuButtonClicked();
}

void UIManager::MoveCounter(int& current, int step, const char* key) {
    // A damaged save can hold the extreme values; the counter stops there instead of wrapping.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    if (step > 0) current = current > kMax - step ? kMax : current + step;
    if (step < 0) current = current < kMin - step ? kMin : current + step;
    engine::Prefs::SetInt(key, current);
}

void UIManager::OnNextLevelButtonClicked() {
    GameManager* gm = gameManager();
    if (!gm) return;
    // No upper bound: the next load's start-up wraps the index once it reaches the catalogue's end.
    MoveCounter(gm->_currentLevel, +1, SaveKeys::CurrentLevel);
    MoveCounter(gm->levelToPlay, +1, SaveKeys::LevelToPlay);
    engine::LoadScene(kBattleSceneName);
}

void UIManager::OnPreviousLevelButtonClicked() {
    GameManager* gm = gameManager();
    if (!gm || gm->levelToPlay < 1) return;  // the first level has no previous one
    MoveCounter(gm->_currentLevel, -1, SaveKeys::CurrentLevel);
    MoveCounter(gm->levelToPlay, -1, SaveKeys::LevelToPlay);
    engine::LoadScene(kBattleSceneName);
}

void UIManager::OnRetryButtonClicked() {
    // A player who has bought no card yet gets enough coins to try the shop before the retry.
    if (CurrencyMethods::GetValue(CurrencyType::Coins) < kCoinFloor) {
        DeckManager* deck = DeckManager::Instance();
        if (deck && deck->playerDeck.size() == 1) CurrencyMethods::RaiseTo(CurrencyType::Coins, kCoinFloor);
    }
    engine::Haptics::Play(HapticPreset::LightImpact);
    engine::LoadScene(kBattleSceneName);
}

void UIManager::OnWatchReplayButtonClicked() {
    if (!_battleEnded) return;
    engine::Engine::Current().appRequests.emplace_back(kWatchReplayRequest);
}

std::string UIManager::WinCoinsText(int coins) { return fmt::format("{}", coins); }

std::string UIManager::LoseCoinsText(int coins) { return fmt::format("+{}", coins); }

std::string UIManager::KillsText(int killed, int total) { return fmt::format("{} / {} enemies killed", killed, total); }

std::string UIManager::CompletionRateText(float rate) {
    // Single precision and truncation on purpose: 0.999 shows 99, the whole percents reached.
    const float percent = rate * 100.0f;
    return fmt::format("{}% enemy killed", static_cast<int>(percent));
}

}  // namespace game
