#pragma once
// UIManager: the battle scene's four screens (menu, battle, success, game over) and the level
// navigation of the end screens.
//
// It shows one screen at a time: the battle screen while a battle runs, an end screen once the
// scene root has answered the battle's end, the menu otherwise. The end screens carry the battle's
// results (the coins collected; on the game-over screen also the progress reached and the share of
// the level's enemies that was killed). Next, previous and retry save the level counters (in
// GameManager and in the save data together) and load the battle scene anew, because a new battle
// always runs in a fresh load of the battle scene; the menu control stays in the same load.
//
// A screen or label the scene does not hold is skipped; every other step still runs.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameManager;

/// The application request of the watch-replay control (engine::Engine::appRequests).
inline constexpr const char* kWatchReplayRequest = "watchReplay";

class UIManager : public SingletonMono<UIManager> {
public:

    // --- set by the scene -------------------------------------------------------------------
    /// The battle, success, game-over and menu screens.
    engine::Ref<engine::GameObject> GameUI;
    engine::Ref<engine::GameObject> SuccesUI;
    engine::Ref<engine::GameObject> GameOverUI;
    engine::Ref<engine::GameObject> MenuUI;
    /// The ten-warriors advert's button; the adverts hide it once used.
    engine::Ref<engine::GameObject> TenWarriorsAdButton;
    /// The battle screen's home control; hidden during an opening battle.
    engine::Ref<engine::GameObject> homeButton;
    /// The success screen's coin picture (where the double-coins flight starts), its collected-coins
    /// text and its double-coins button.
    engine::Ref<engine::RectTransform> coinImageWinScreen;
    engine::Ref<engine::Text> textCoinsCollectedWin;
    engine::Ref<engine::GameObject> collectX2CoinsButtonWinScreen;
    /// The same three on the game-over screen.
    engine::Ref<engine::RectTransform> coinImageLoseScreen;
    engine::Ref<engine::Text> textCoinsCollectedLose;
    engine::Ref<engine::GameObject> collectX2CoinsButtonLoseScreen;
    /// The enemies killed out of the level's, on the success and the game-over screen.
    engine::Ref<engine::Text> textKillsWin;
    engine::Ref<engine::Text> textKillsLose;
    /// The game-over screen's copy of the battle progress fill, and its completion rate.
    engine::Ref<engine::Image> fillImageProgressBar;
    engine::Ref<engine::Text> completionRateText;
    /// The menu's play control; the menu tutorial switches its interactable flag.
    engine::Ref<engine::Button> playButton;
    /// The "Leave the battle?" dialog that the home control opens, with its stay and leave controls.
    engine::Ref<engine::GameObject> leaveDialog;

    // --- the scene root ---------------------------------------------------------------------
    /// Subscribes the end answers to the scene root's OnSuccess and OnGameOver (once per scene
    /// load, before the root subscribes its own, so the screens switch first).
    void Init();
    /// The success screen replaces the battle screen and shows the collected coins.
    void OnSuccessCallback();
    /// The game-over screen is filled (coins with "+", progress, rate) and replaces the battle screen.
    void OnGameOverCallback();

    // --- controls ---------------------------------------------------------------------------
    /// Shows the battle screen, nothing else.
    void OnStartButtonClicked();
    /// Both level counters + 1, saved; the battle scene is loaded.
    void OnNextLevelButtonClicked();
    /// Both level counters - 1, saved, and the battle scene loaded; nothing at all at index 0.
    void OnPreviousLevelButtonClicked();
    /// The coin top-up of a starting deck, then the same level is loaded again.
    void OnRetryButtonClicked();
    /// The menu screen shows and the other three hide.
    void OnMenuButtonClicked();
    /// The home control: asks whether to leave the battle (the battle is paused while it asks).
    void OnHomeButtonClicked();
    /// The dialog's stay control: back to the battle.
    void OnStayButtonClicked();
    /// The dialog's leave control: the scene root stops the battle.
    void OnLeaveButtonClicked();
    /// The scene root has stopped the battle: it counts as ended, and the menu shows.
    void OnBattleLeft();
    /// The menu's play control: the battle screen replaces the menu and the scene root starts the
    /// battle. Once a battle of this scene load has ended, nothing of it can start again, so the
    /// control loads the battle scene anew instead of starting a battle that could never act.
    void OnPlayButtonClicked();
    /// The end screens' watch-replay control: asks the application to play the battle just ended
    /// again (at 2x) and to come back to this end screen (kWatchReplayRequest).
    void OnWatchReplayButtonClicked();

    // --- the end screens' texts ---------------------------------------------------------------
    /// The success screen's coins: the number alone.
    static std::string WinCoinsText(int coins);
    /// The game-over screen's coins: "+" and the number.
    static std::string LoseCoinsText(int coins);
    /// The whole percent of a completion rate (0 to 1), truncated, followed by "% enemy killed".
    static std::string CompletionRateText(float rate);
    /// The enemies killed out of the level's enemies: "12 / 17 enemies killed".
    static std::string KillsText(int killed, int total);

    /// Whether a battle of this scene load has ended (an end answer has run) or been left.
    bool battleEnded() const { return _battleEnded; }

    /// While an end screen shows, its coins follow the coins still landing.
    void OnUpdate() override;

private:
    GameManager* gameManager();
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }
    /// `current` moved by `step` and saved under `key`, kept within the 32-bit range.
    static void MoveCounter(int& current, int step, const char* key);
    static void SetShown(const engine::Ref<engine::GameObject>& screen, bool shown);
    /// Writes the collected coins and the kills into the end screens that show them.
    void ShowResults();
    /// Hides the leave dialog and lets the battle's time run again.
    void CloseLeaveDialog();

    engine::Ref<GameManager> _gameManager;
    MainSceneManagerCache _mainSceneManager;
    bool _battleEnded = false;
    // Which end screens carry the coins (both when both end events were raised), and the coins
    // they show: the coins of kills just before the end land after it.
    bool _winCoinsShown = false;
    bool _loseCoinsShown = false;
    int _coinsShown = 0;
    int _killsShown = 0;
};

}  // namespace game
