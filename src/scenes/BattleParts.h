#pragma once
// BattleParts: the battle scene's main objects, handed from builder to builder while the scene is
// built. Each builder adds its side of the scene and fills its fields here; a builder that needs
// another side's object takes it from here (so the building order is written once, in
// BuildBattleScene), and the scene's cross-wiring is done at the end from these fields, never by
// searching the world or by looking a manager up when a control is used.
//
// The pointers are valid while the scene is being built; what must outlive the build is kept
// through Ref<T> by the components themselves.
namespace game {
class CameraController;
class CollectionManager;
class DeckManager;
class GameManager;
class MainSceneManager;
class RessourceManager;
class TimelineManager;
class TouchManager;
class TutorialController;
class UIManager;
class UnitsManager;
class UpgradesManager;
}  // namespace game

namespace scenes {

struct BattleParts {
    /// The game-wide manager: the one that survives from the start scene, else this scene's own.
    game::GameManager* gameManager = nullptr;
    game::MainSceneManager* root = nullptr;
    /// The battle camera's sizing.
    game::CameraController* camera = nullptr;
    /// The finger's manager, which the bar dice hand their presses and drags to.
    game::TouchManager* touch = nullptr;
    game::TutorialController* tutorial = nullptr;
    game::UnitsManager* units = nullptr;
    game::UIManager* ui = nullptr;
    /// The battle progress display on the battle screen.
    game::TimelineManager* timeline = nullptr;
    game::RessourceManager* dice = nullptr;
    game::DeckManager* deck = nullptr;
    /// The shop of the menu: the dice slots and the card chest.
    game::UpgradesManager* upgrades = nullptr;
    /// The menu's deck view.
    game::CollectionManager* collection = nullptr;
};

}  // namespace scenes
