#pragma once
// MainSceneManager: the battle scene's root and composition root. On its first frame it clamps the
// saved level index, then initialises the scene's managers in a fixed order (the adverts among
// them, whose banner it requests while the menu shows and removes when a battle starts); it starts
// and stops battles and answers their end (coin consolation and top-up, the first-loss flag, the
// analytics reports).
//
// A manager the scene does not hold is skipped by the start-up order and by battle start and stop,
// so a scene can be built with only part of the game.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"
#include "game/flow/SceneContextManager.h"

namespace game {

class CameraController;
class CollectionManager;
class DeckManager;
class RessourceManager;
class UIManager;
class UnitsManager;
class UpgradesManager;

class MainSceneManager : public SceneContextManager {
public:
    /// The battle camera's sizing.
    engine::Ref<CameraController> _cameraController;
    /// Units, bases and waves.
    engine::Ref<UnitsManager> _unitsManager;
    /// The four screens.
    engine::Ref<UIManager> _uiManager;
    /// The dice bar.
    engine::Ref<RessourceManager> _ressourceManager;
    /// The deck: draw pile, the cards on the spots, the used pile.
    engine::Ref<DeckManager> _deckManager;
    /// The shop: the dice slots and the card chest.
    engine::Ref<UpgradesManager> _upgradesManager;
    /// The menu's deck view.
    engine::Ref<CollectionManager> _collectionManager;
    /// Coins that reached the coin counter during this battle; a new battle is a new scene load.
    int coinsCollectedInGame = 0;
    /// Raised when the enemy base has fallen.
    engine::InspectorEvent OnSuccess;
    /// Raised when the player's base has fallen.
    engine::InspectorEvent OnGameOver;

    /// The road by which a battle ends: raises OnSuccess for a victory, OnGameOver for a defeat.
    /// A battle has one outcome: once it is won, a defeat is ignored (and logged), and once it is
    /// lost, a victory is; otherwise both screens would show and both answers could pay. The same
    /// end again is raised again, as its answers repeat harmlessly.
    void EndBattle(bool victory);

    void OnStart() override;
    void OnQuit() override;

    void StartBattle();
    /// Leaves the running battle: a forfeit. The battle ends at once (units no longer act, the
    /// bases can no longer fall), the deaths it causes pay no coins, neither end event is raised,
    /// and the menu shows.
    void StopBattle();
    void OnSuccessCallback();
    void OnGameOverCallBack();

    /// Seconds (unscaled) between an opening battle's start and the tutorial hand.
    static constexpr float kTutorialHandDelay = 1.5f;

private:
    enum class Outcome { None, Victory, Defeat };

    void ClampLevelIndex();
    void Init();
    /// The last spawn card of the deck, which the tutorial hand points at; none when there is none.
    engine::Ref<engine::GameObject> TutorialTargetCard() const;
    void ShowTutorialHand(engine::GameObject* card);
    /// Lifts a balance under the coin floor to exactly the floor while the menu tutorial is half done.
    static void ApplyCoinTopUp();

    Outcome _outcome = Outcome::None;
};

}  // namespace game
