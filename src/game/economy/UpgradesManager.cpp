/*
 * Sells dice steps and cards for coins and keeps the slots, the card chest and the tab badge in
 * step with the save. InitUpgrade comes first, since it fetches the prices and seeds the saved
 * slots. ActionDiceShop and BuyNextCard check the price, apply the purchase and take the coins;
 * that balance change raises Update, whose handler redraws at once, in the middle of the purchase.
 * Dice values pass both ways: UpdateDice copies the save into each owned slot's faceCount, and
 * SaveDiceValues writes the face counts back.
 */
#include "game/economy/UpgradesManager.h"

#include <climits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardDataList.h"
#include "game/cards/DeckManager.h"
#include "game/economy/CardChestController.h"
#include "game/economy/CollectionManager.h"
#include "game/economy/CurrencyMethods.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesDataList.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/SaveUtils.h"
#include "game/menu/MenuTab.h"
#include "game/menu/MenuTutorial.h"
#include "game/menu/PagesSelector.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

constexpr const char* kBuy = "BUY";
constexpr const char* kUpgrade = "UPGRADE";
constexpr const char* kMaxed = "MAXED";
// The item reported for a card purchase; a die reports its slot position, counted from 1, instead.
constexpr const char* kCardItem = "card";

/// What is wrong with a slot's saved value, or nothing when it is one the shop could have written:
/// a face count of a die kind, or 0 (locked).
std::optional<std::string> SlotDamage(const engine::PrefValue& saved) {
    const auto* faceCount = std::get_if<std::int32_t>(&saved);
    if (!faceCount) return fmt::format("holds {}, not a face count", engine::Shown(saved));
    if (*faceCount == 0) return std::nullopt;  // locked (a first slot at 0 is a fresh install's)
    // Valid counts come from the table of upgrade steps: 8 passes, while 7 or -3 comes back as
    // damage.
    if (!UpgradesDataList::IsFaceCount(*faceCount))
        return fmt::format("holds {}, which is no die kind's face count ({})", *faceCount,
                           UpgradesDataList::FaceCountsText());
    return std::nullopt;
}

int Coins() { return CurrencyMethods::GetValue(CurrencyType::Coins); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

int NextCardId() { return SaveUtils::GetNextCardId(); }

}  // namespace

const char* DieShopStateName(DieShopState state) {
    switch (state) {
        case DieShopState::Hidden: return "Hidden";
        case DieShopState::ForSale: return "ForSale";
        case DieShopState::Upgradable: return "Upgradable";
        case DieShopState::Maxed: return "Maxed";
    }
    return "";
}

void UpgradesManager::OnEnable() {
    // Holds a Ref rather than this, so a raise after the manager is gone finds it empty and does
    // nothing.
    _balanceToken = CurrencyMethods::Update.Subscribe([self = engine::Ref<UpgradesManager>(*this)] {
        if (!self || !self->_upgradeData) return;  // not drawn yet: InitUpgrade draws it
        self->UpdateUpgrades();
        self->CheckIfNewItemAvailableInShop();
    });
}

void UpgradesManager::OnDisable() { CurrencyMethods::Update.Unsubscribe(_balanceToken); }

// --- dice ---------------------------------------------------------------------------------------

void UpgradesManager::InitUpgrade() {
    if (GameManager* gm = GameManager::TryInstance()) _upgradeData = gm->_upgradeData;
    // A reveal in progress survives its page being hidden and shown again.
    if (cardChestAnimator) cardChestAnimator->keepStateOnDisable = true;
    // Seeding comes before drawing because UpdateDice takes each slot's state from the save; a
    // fresh install would otherwise be drawn from missing entries.
    SeedSlots();
    UpdateDice();
    UpdateCardUpgrades();
    CheckIfNewItemAvailableInShop();
}

void UpgradesManager::SeedSlots() {
    for (size_t i = 0; i < valueDice.size(); ++i) {
        const int slot = static_cast<int>(i);
        const std::string key = SaveKeys::AmountDiceList(slot);
        // The raw entry is read, not GetAmountDice, because a missing value, a 0 and a wrong type
        // need different handling here.
        const std::optional<engine::PrefValue> saved = engine::Engine::Current().prefs().Get(key);
        // A slot that starts with a die reads 0 only before its first seeding: seeded, silently.
        const bool unseeded = !saved || (valueDice[i] != 0 && *saved == engine::PrefValue(0));
        // For a slot that starts at 6: no entry or a 0 is written as 6, 8 is kept, and 7 is logged
        // and replaced by 6. A slot that starts at 0 keeps a saved 0 as locked.
        if (!unseeded) {
            const std::optional<std::string> damage = SlotDamage(*saved);
            if (!damage) continue;
            engine::Log::Error(
                fmt::format("Saved dice slot \"{}\" {}; the slot starts again from {}", key, *damage, valueDice[i]));
        }
        SaveUtils::SetAmountDice(slot, valueDice[i]);
    }
}

void UpgradesManager::UpdateUpgrades() {
    UpdateDice();
    UpdateCardUpgrades();
}

void UpgradesManager::UpdateDice() {
    std::vector<DieShop*> hide;
    for (size_t i = 0; i < diceShop.size(); ++i) {
        DieShop* slot = diceShop[i].get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        const int saved = SaveUtils::GetAmountDice(index);
        int price = 0;
        if (saved <= 0) {
            slot->SetLockState(true);
            slot->SetLabel(kBuy);
            // Slots are refreshed in order, so the faceCount of the slot before, which this check
            // reads, already matches the save.
            if (CheckBeforeDieIsUnlocked(*slot))
                SetShown(slot->buyArea(), true);
            else
                hide.push_back(slot);
            price = _upgradeData ? _upgradeData->GetUnlockPrice(index) : -1;
            slot->SetPrice(price);
        } else {
            // The price is that of the step starting at the saved count: 8 faces reads
            // upgrade10Price, while 20 has no step and gives -1.
            price = _upgradeData ? _upgradeData->GetUpgradePrice(index, saved) : -1;
            slot->SetFaceCount(saved);
            SetText(slot->valueText, std::to_string(saved));
            if (price == -1) {
                // Maxed: the button keeps the flag it had, so its click changes nothing.
                slot->SetLabel(kMaxed);
                SetShown(slot->priceParent.get(), false);
                continue;
            }
            slot->SetPrice(price);
            slot->SetLabel(kUpgrade);
        }
        slot->SetInteractable(Coins() >= price);
    }
    for (DieShop* slot : hide) SetShown(slot->buyArea(), false);
}

void UpgradesManager::ActionDiceShop(engine::GameObject& clickedButton) {
    // The slot is found two levels above its button: the button's buy area, then the slot.
    engine::Transform* area = clickedButton.transform().parent();
    engine::Transform* holder = area ? area->parent() : nullptr;
    DieShop* slot = holder ? holder->gameObject().GetComponent<DieShop>() : nullptr;
    if (!slot) return;
    // A slot missing from diceShop gets -1, which finds no price in the upgrade branch and fails
    // the unlock check, so nothing is sold.
    const int index = SlotIndex(*slot);

    if (slot->faceCount != 0) {
        const int next = GetNextDieValue(slot->faceCount);
        // A die whose next step has no price (-1) is maxed early; its price is a stale one.
        const bool maxed = next == 0 || !_upgradeData || _upgradeData->GetUpgradePrice(index, slot->faceCount) == -1;
        // Affordability is judged by the price last shown: with 250 coins and a slot at 6 priced
        // 100, the die moves to 8 and 150 coins remain.
        if (Coins() >= slot->price && !maxed) {
            CountPurchase(std::to_string(CheckDiePosition(*slot)), std::to_string(next));
            slot->SetFaceCount(next);
            SetText(slot->valueText, std::to_string(next));
            // Saved before the coins go: Subtract raises Update at once, and the handler's
            // UpdateDice would put the old saved count back into the slot.
            SaveDiceValues();
            // Taken down ahead of Subtract, because the badge check that follows can light it
            // again when the next step is affordable too.
            SetShown(slot->upArrowImage.get(), false);
            CurrencyMethods::Subtract(CurrencyType::Coins, slot->price);
            engine::Haptics::Play(engine::HapticPreset::LightImpact);
        }
    } else {
        if (!CheckBeforeDieIsUnlocked(*slot)) return;  // its button is hidden: no refresh either
        if (Coins() >= slot->price) {
            CountPurchase(std::to_string(CheckDiePosition(*slot)), "4");
            slot->SetFaceCount(4);
            SetText(slot->valueText, "4");
            if (slot->valueText) slot->valueText->gameObject().SetActive(true);
            slot->SetLockState(false);
            slot->SetLabel(kUpgrade);
            // As with an upgrade, saving first keeps the redraw raised by Subtract from locking
            // the slot again. That redraw also replaces slot->price, whose old value has been
            // passed by then.
            SaveDiceValues();
            CurrencyMethods::Subtract(CurrencyType::Coins, slot->price);
            engine::Haptics::Play(engine::HapticPreset::LightImpact);
            if (MenuTutorial::AtVisit(0)) GuideToSecondTab();
        }
    }
    // A click that bought nothing raised no event, so these calls are what refreshes the shop
    // then.
    UpdateDice();
    UpdateCardUpgrades();
    CheckIfNewItemAvailableInShop();
}

void UpgradesManager::CountPurchase(const std::string& item, const std::string& result) {
    const int count = SaveUtils::GetNbUpgrades();
    // Stops at INT_MAX, where adding 1 would overflow; the new count is saved before it is
    // reported.
    const int counter = count < INT_MAX ? count + 1 : count;
    SaveUtils::SetNbUpgrades(counter);
    Analytics::ActionInShop.Raise(counter, item, result);
}

void UpgradesManager::GuideToSecondTab() {
    PagesSelector* bar = selector.get();
    if (!bar) return;
    bar->SetInteractableButOne(1);
    MenuTutorial::Show(MenuTutorial::Object::BlockImageBottom, false);
    const auto& tabs = bar->transform().children();
    const engine::GameObject* second = tabs.size() > 1 ? &tabs[1]->gameObject() : nullptr;
    MenuTutorial::PointAt(MenuTutorial::WorldPosition(second),
                          {.handOffset = {200.0f, 150.0f, 0.0f}, .handDegrees = 60.0f, .maskOffset = {0.0f, 130.0f, 0.0f}});
}

// Each slot is written, not only the one just changed, so the face counts must already have been
// loaded by UpdateDice; an owned die still at 0 would be saved as locked.
void UpgradesManager::SaveDiceValues() {
    for (size_t i = 0; i < diceShop.size(); ++i)
        if (diceShop[i]) SaveUtils::SetAmountDice(static_cast<int>(i), diceShop[i]->faceCount);
}

int UpgradesManager::GetNextDieValue(int currentValue) { return UpgradesDataList::NextFaceCount(currentValue); }

int UpgradesManager::SlotIndex(const DieShop& die) const {
    for (size_t i = 0; i < diceShop.size(); ++i)
        if (diceShop[i].get() == &die) return static_cast<int>(i);
    return -1;
}

int UpgradesManager::CheckDiePosition(const DieShop& die) const { return SlotIndex(die) + 1; }

bool UpgradesManager::CheckBeforeDieIsUnlocked(const DieShop& die) const {
    const int k = SlotIndex(die);
    // The first slot has none before it and never passes. An unset previous slot also counts as
    // not unlocked.
    return k >= 1 && diceShop[static_cast<size_t>(k - 1)] && diceShop[static_cast<size_t>(k - 1)]->faceCount != 0;
}

DieShopState UpgradesManager::GetSlotState(size_t slot) const {
    // Works from the save alone, not from the slot objects: saved counts 6, 0, 0 give Upgradable
    // when the step to 8 has a price, then ForSale, then Hidden.
    const int saved = SaveUtils::GetAmountDice(static_cast<int>(slot));
    if (saved <= 0)
        return slot > 0 && SaveUtils::GetAmountDice(static_cast<int>(slot) - 1) > 0 ? DieShopState::ForSale
                                                                                     : DieShopState::Hidden;
    const bool priced = _upgradeData && _upgradeData->GetUpgradePrice(static_cast<int>(slot), saved) != -1;
    return priced ? DieShopState::Upgradable : DieShopState::Maxed;
}

engine::GameObject* UpgradesManager::badge() const {
    if (!selector || selector->transform().children().empty()) return nullptr;
    const MenuTab* first = selector->transform().children().front()->gameObject().GetComponent<MenuTab>();
    return first ? first->notifImage.get() : nullptr;
}

// The scan ends at the first dice purchase the balance covers, so one call lights at most one
// slot's arrow, and cards are considered only when no die qualifies.
void UpgradesManager::CheckIfNewItemAvailableInShop() {
    if (!_upgradeData) return;
    engine::GameObject* mark = badge();
    const int balance = Coins();
    for (size_t i = 0; i < diceShop.size(); ++i) {
        const int index = static_cast<int>(i);
        const int saved = SaveUtils::GetAmountDice(index);
        if (saved <= 0) {
            if (balance >= _upgradeData->GetUnlockPrice(index)) return SetShown(mark, true);
            continue;
        }
        const int price = _upgradeData->GetUpgradePrice(index, saved);
        // The -1 has to be ruled out by itself, since any balance from 0 up would pass the
        // comparison with it.
        if (price != -1 && balance >= price) {
            SetShown(mark, true);
            if (diceShop[i]) SetShown(diceShop[i]->upArrowImage.get(), true);
            return;
        }
    }
    const int cardPrice = _upgradeData->GetNextCardPrice(NextCardId());
    SetShown(mark, cardPrice != -1 && balance >= cardPrice);
}

// --- cards --------------------------------------------------------------------------------------

void UpgradesManager::UpdateCardUpgrades() {
    if (!_upgradeData || !cardChest) return;
    const int price = _upgradeData->GetNextCardPrice(NextCardId());
    // Returns before SetPrice, so the completed chest's text is not overwritten with -1.
    if (price == -1) {
        cardChest->SetCompleted(true);
        if (cardChestAnimator) cardChestAnimator->SetBool(kAllUnlocked, true);
        return;
    }
    cardChest->SetLockState(Coins() >= price);
    cardChest->SetPrice(price);
}

void UpgradesManager::BuyNextCard() {
    const GameManager* gm = GameManager::TryInstance();
    const CardDataList* catalogue = gm ? gm->_cardData.get() : nullptr;
    // Read once: the saved id advances only near the end, and every step here must mean the same
    // card.
    const int id = NextCardId();
    const int price = _upgradeData ? _upgradeData->GetNextCardPrice(id) : -1;
    // The content keeps a price for catalogue cards only; the catalogue check guards the rest.
    if (price == -1 || Coins() < price || !catalogue || id >= static_cast<int>(catalogue->cards.size())) return;

    if (selector) selector->SetInteractable(false);  // until the reveal ends
    const std::string name = catalogue->cards[static_cast<size_t>(id)].name;
    MainSceneManager* root = mainSceneManager();
    if (root && root->_deckManager) root->_deckManager->AddCardToDeck(name);
    CountPurchase(kCardItem, name);
    // The redraw raised here still sees the old card id, so the chest keeps the price just paid
    // until the calls at the end draw the next one.
    CurrencyMethods::Subtract(CurrencyType::Coins, price);
    if (cardChestAnimator) cardChestAnimator->SetBool(kCardUnlocked, true);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    if (MenuTutorial::AtVisit(1)) EndMenuTutorial();
    DisplayUnlockedCard(id);
    // Saved before UpdateDeck, which takes the owned cards from this id: buying card 3 saves 4,
    // and pictures 0 to 3 are shown.
    SaveUtils::SetNextCardId(id + 1);
    if (root && root->_collectionManager) root->_collectionManager->UpdateDeck();
    UpdateDice();
    UpdateCardUpgrades();
    CheckIfNewItemAvailableInShop();
}

void UpgradesManager::EndMenuTutorial() {
    MenuTutorial::Show(MenuTutorial::Object::HandImagePointing, false);
    MenuTutorial::Show(MenuTutorial::Object::BlackImage, false);
    MenuTutorial::Show(MenuTutorial::Object::BlockImageTop, false);
    MenuTutorial::Show(MenuTutorial::Object::Mask, false);
    MenuTutorial::SetPlayInteractable(true);
    if (selector) selector->SetInteractable(true);
    SaveUtils::SetNbTimesInMenu(2);
}

void UpgradesManager::DisplayUnlockedCard(int cardId) {
    const GameManager* gm = GameManager::TryInstance();
    const CardDataList* catalogue = gm ? gm->_cardData.get() : nullptr;
    // An id outside the catalogue leaves the previous card's picture and texts as they are.
    if (!catalogue || cardId < 0 || cardId >= static_cast<int>(catalogue->cards.size())) return;
    const Card& card = catalogue->cards[static_cast<size_t>(cardId)];
    if (cardFront) cardFront->sprite = catalogue->GetCardFrontFromType(card.type);
    if (cardSprite) cardSprite->sprite = card.cardSprite;
    SetText(cardExplanation, card.cardExplanation);
    SetText(cardConstraint, card.GetConstraintText());
}

void UpgradesManager::OnUnlockComplete() {
    if (cardChestAnimator) cardChestAnimator->SetBool(kUnlockCompleted, true);
    // Gives back the tabs that BuyNextCard blocked for the reveal.
    if (selector) selector->SetInteractable(true);
}

}  // namespace game
