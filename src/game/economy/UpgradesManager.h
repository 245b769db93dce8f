#pragma once
// UpgradesManager: the shop, one per battle scene. It owns the dice shop (one DieShop slot per die
// of the dice bar, in bar order) and runs the card chest with its reveal panel.
//
// Dice: a slot is locked (face count 0) or has 4, 6, 8, 10, 12 or 20 faces. A locked slot is for
// sale once the slot before it is unlocked, and buying it gives 4 faces; an unlocked one is
// upgraded step by step to 20, where it is maxed (UpgradesDataList.h holds the steps and prices).
// The shop's state is the saved face count of each slot, "amountDiceList_" + the slot; the dice bar
// takes every slot's face count and lock over at each battle start, by reading the slots after
// InitUpgrade has drawn them.
//
// Cards: the chest sells the catalogue's cards after the first, in order, the next one being the
// saved "nextCardId"; a purchase adds the card to the deck and plays the chest's reveal, during
// which the menu's tabs are blocked; the reveal's end calls OnUnlockComplete.
//
// Every purchase adds one to "NbUpgrades", is reported to Analytics.ActionInShop (when it has
// listeners) before it is paid, and taps lightly. The new-item badge on the first tab lights
// whenever something is affordable; the shop redraws itself whenever the coin balance changes,
// so a balance raised by a development key shows at once.
#include <array>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/StaticEvent.h"
#include "game/flow/SceneContextManager.h"
#include "game/economy/UpgradesDataList.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CardChestController;
class DieShop;
class PagesSelector;

/// A dice slot's state, derived from its saved face count and its predecessor's.
enum class DieShopState { Hidden, ForSale, Upgradable, Maxed };
const char* DieShopStateName(DieShopState state);

class UpgradesManager : public SingletonMono<UpgradesManager> {
public:
    /// The seed face counts of a fresh install: one six-faced die, the four others locked.
    static constexpr std::array<int, kDiceShopSlotCount> valueDice{kFirstDieFaceCount, 0, 0, 0, 0};
    /// The chest animation's bools.
    static constexpr const char* kCardUnlocked = "cardUnlocked";
    static constexpr const char* kUnlockCompleted = "unlockCompleted";
    static constexpr const char* kAllUnlocked = "allUnlocked";

    // --- set by the scene -------------------------------------------------------------------
    engine::Ref<PagesSelector> selector;
    /// The slots, in bar order.
    std::vector<engine::Ref<DieShop>> diceShop;
    engine::Ref<CardChestController> cardChest;
    engine::Ref<engine::Animator> cardChestAnimator;
    /// The reveal panel: the card front of the card's type, its picture, explanation and constraint.
    engine::Ref<engine::Image> cardFront;
    engine::Ref<engine::Image> cardSprite;
    engine::Ref<engine::Text> cardExplanation;
    engine::Ref<engine::Text> cardConstraint;

    // --- dice -------------------------------------------------------------------------------
    /// Seeds a fresh install's slots, then draws the shop. Called at scene start and by the dice
    /// bar at every battle start.
    void InitUpgrade();
    void UpdateUpgrades();
    /// Redraws every slot from the saved face counts and the balance.
    void UpdateDice();
    /// The click of a slot's button (`clickedButton`): buys or upgrades that slot's die.
    void ActionDiceShop(engine::GameObject& clickedButton);
    /// Lights the new-item badge iff something is affordable.
    void CheckIfNewItemAvailableInShop();
    DieShopState GetSlotState(size_t slot) const;
    /// The first tab's badge, or none.
    engine::GameObject* badge() const;

    // --- cards ------------------------------------------------------------------------------
    /// Redraws the chest.
    void UpdateCardUpgrades();
    /// The click of the chest's button: buys the next card.
    void BuyNextCard();
    /// Fills the reveal panel with catalogue card `cardId`.
    void DisplayUnlockedCard(int cardId);
    /// The end of the chest's reveal: the tabs work again.
    void OnUnlockComplete();

    const UpgradesDataList* upgradeData() const { return _upgradeData.get(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    /// Writes the seed of every slot that holds no valid value, logging those that held a damaged one.
    void SeedSlots();
    void SaveDiceValues();
    static int GetNextDieValue(int currentValue);
    /// The slot's number from 1; 0 when it is not one of the slots.
    int CheckDiePosition(const DieShop& die) const;
    bool CheckBeforeDieIsUnlocked(const DieShop& die) const;
    int SlotIndex(const DieShop& die) const;
    /// Adds the purchase to the upgrade counter and reports it, before it is paid.
    void CountPurchase(const std::string& item, const std::string& result);
    /// Step 3 of the menu tutorial, after an unlock in the first visit.
    void GuideToSecondTab();
    /// Step 7, after a card purchase in the second visit.
    void EndMenuTutorial();

    MainSceneManagerCache _mainSceneManager;
    std::shared_ptr<const UpgradesDataList> _upgradeData;
    engine::StaticEvent<>::Token _balanceToken = 0;
};

}  // namespace game
