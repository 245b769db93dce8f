#pragma once
// RessourceManager: the owner of the dice bar, one per battle scene. At each battle start it takes
// every die's face count and lock over from the dice shop's slots and starts the dice recharging.
//
// `dices` and the shop's slots run in the same order: die i belongs to slot i.
#include <vector>

#include "engine/core/Ref.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace game {

class DiceController;
class DiceStatus;

class RessourceManager : public SingletonMono<RessourceManager> {
public:
    /// Seconds: the base cooldown of every die, before its face-count factor.
    float diceCooldown = 5.0f;
    /// The bar's dice, in bar order.
    std::vector<engine::Ref<DiceController>> dices;

    /// Readies the bar at a battle start: shows it, takes the shop's face counts and locks over and
    /// starts every unlocked die recharging.
    void InitDice();
    void ShowDice();
    void HideDice();
    /// Unlocks the first locked die in bar order, which keeps the face count its status holds.
    void UnlockDice();
    /// Raises a die's face count by 2 while it is below 8 (4 becomes 6, 6 becomes 8).
    void UpgradeDice(DiceController& die);

    /// The status of each bar die, in bar order, as the last InitDice collected them.
    const std::vector<engine::Ref<DiceStatus>>& diceStatus() const { return _diceStatus; }

protected:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    void SetDiceActive(bool active);

    MainSceneManagerCache _mainSceneManager;
    std::vector<engine::Ref<DiceStatus>> _diceStatus;
};

}  // namespace game
