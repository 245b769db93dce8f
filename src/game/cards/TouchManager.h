#pragma once
// TouchManager: turns the player's finger into die plays. A die is played on a card in one of two
// ways: dragged from the dice bar and released over the card, or selected by a press and then
// flown to a tapped card. Either way the card's constraint decides; an accepted die is spent and
// the card is played through its spot, a refused one goes back to its place. While a die is
// selected, every card that would accept it is shown larger.
//
// Input arrives on three roads, all on the main loop: the press and the drag start on a die's bar
// element (bound by the scene to OnPointerDownDie / StartDraggingDice), the pointer entering and
// leaving the card spots and the background (the spots write CardSelected), and the finger events
// (a finger down is a tap on a card, a finger up the end of a drag).
//
// States: idle (no die selected); selected (a die chosen by a press, isDragging false); dragging
// (isDragging true until the finger comes up); flying (0.4 s after an accepted tap, ending with
// the tap completion). isDragging is cleared only by the next die selection.
//
// Promises: a die is only ever played while it is ready, on a spot whose card accepts its value
// at that moment, so a die is never spent twice and a refusing card is never played, whatever the
// order of presses, drags, taps and rolls. A flight that finds nothing to play at its end sends
// its die back to rest. On a keyboard two development keys end the battle: "d" raises the scene
// root's game-over event, "space" its success event.
#include "engine/core/Ref.h"
#include "engine/input/FingerEvents.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace game {

class CardController;
class DiceController;
class WorlCardSpotController;

class TouchManager : public SingletonMono<TouchManager> {
public:
    /// The layer of the card spots' colliders, which a tap looks for.
    static constexpr int kCardSpotLayer = 7;
    /// Seconds a tapped die flies to its card.
    static constexpr float kTapFlightDuration = 0.4f;
    /// Seconds a played die takes to shrink back to its rest size.
    static constexpr float kPlayedDieScaleDuration = 0.1f;

    /// The selected die, in either mode; none at start.
    engine::Ref<DiceController> dieDragged;
    /// The selected card spot: the one tapped, or the one under the pointer during a drag.
    engine::Ref<WorlCardSpotController> CardSelected;
    /// A drag has begun on the selected die; cleared only by a new die selection.
    bool isDragging = false;

    /// A press on a die's bar element: selects a ready, unlocked die and highlights the cards
    /// that accept it.
    void OnPointerDownDie(DiceController& dice);
    /// A drag begun on a die's bar element: the world die follows the finger from now on.
    void StartDraggingDice(DiceController& dice);
    /// Whether the pointer is over an interface element.
    bool IsMouseOverUI() const;

    /// Whether `spot` holds a card that accepts `die` now: the die ready and unlocked, the value
    /// within the card's constraint. The one test every play goes through.
    static bool CanPlay(const DiceController& die, const WorlCardSpotController& spot);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerHold(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    /// The end of a tapped die's flight to its card.
    void CompleteTap(const engine::Ref<DiceController>& flown);
    /// Spends the die and plays the spot's card with it; the tutorial hand stops.
    void Play(DiceController& die, WorlCardSpotController& spot);
    /// The spot's card refuses the die: both are told, for their looks, before the die goes home.
    void Refuse(DiceController& die, WorlCardSpotController& spot);
    /// Every card of the deck back to its size on a spot.
    static void ResetCardScales();
    /// Puts a flown die that was not played back at rest, without touching the selection; it
    /// keeps the selected look only while it is still the selected die.
    static void ReturnToRest(DiceController& die, bool stillSelected);
    static void StopTutorialHand();
    static void SetSelectedLook(DiceController& die, bool selected);

    MainSceneManagerCache _mainSceneManager;
    /// The finger events subscribed to (those of the engine that runs this scene).
    engine::FingerEvents* _fingers = nullptr;
    engine::FingerEvent::Token _fingerDown{};
    engine::FingerEvent::Token _fingerHold{};
    engine::FingerEvent::Token _fingerUp{};
};

}  // namespace game
