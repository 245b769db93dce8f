// Dump sections of the shop: every dice slot as the player sees it (face count, price, label,
// state, whether its button area shows and takes clicks, its lock and its badge part) with the
// new-item badge, the card chest with its animation's three bools, and which deck view pictures
// show.
#include "app/StateDump.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CardChestController.h"
#include "game/economy/CollectionManager.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesManager.h"

namespace app {

namespace {

// Null means there is no such object, false that it exists but is inactive; a reader of the dump
// can tell the two apart.
Json ShownOrNull(const engine::GameObject* object) {
    if (!object) return nullptr;
    return object->activeSelf();
}

Json Interactable(const engine::Ref<engine::Button>& button) {
    if (!button) return nullptr;
    return button->interactable;
}

// Takes the index rather than the slot because the shop is asked for the state by index. The
// caller keeps i below diceShop.size(); nothing here checks it.
Json Slot(const game::UpgradesManager& shop, size_t i) {
    const game::DieShop* slot = shop.diceShop[i].get();
    // An empty slot still yields an entry, so positions in the dumped array match the shop's slot
    // indices.
    if (!slot) return nullptr;
    return {{"faceCount", slot->faceCount},
            {"price", slot->price},
            {"label", TextOf(slot->actionLabel)},
            {"state", game::DieShopStateName(shop.GetSlotState(i))},
            {"buyAreaShown", ShownOrNull(slot->buyArea())},
            {"interactable", Interactable(slot->actionButton)},
            {"lockIcon", ShownOrNull(slot->lockIcon.get())},
            {"upArrowImage", ShownOrNull(slot->upArrowImage.get())}};
}

}  // namespace

// Registers two independent sections, one for the shop with its chest and one for the collection.
// Each looks up its manager when the dump is made, not at registration, so a manager that is
// absent then leaves its key out altogether.
void AddEconomySections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* shop = game::UpgradesManager::TryInstance();
        if (!shop) return;
        Json slots = Json::array();
        for (size_t i = 0; i < shop->diceShop.size(); ++i) slots.push_back(Slot(*shop, i));
        // Stored before the chest is looked at, so a shop without a chest still gets its own
        // object and only the chest's is missing.
        dump["UpgradesManager"] = {{"diceShop", slots}, {"badge", ShownOrNull(shop->badge())}};

        const game::CardChestController* chest = shop->cardChest.get();
        if (!chest) return;
        Json section = {{"price", chest->price},
                        {"priceText", TextOf(chest->priceText)},
                        {"completed", ShownOrNull(chest->commingSoonImage.get())},
                        {"interactable", Interactable(chest->unlockButton)}};
        // Without an animator the three flags are left out rather than written as null, unlike the
        // fields above. With one, the flag's name serves both as the animator parameter and as the
        // JSON key, so renaming a constant also changes the dump.
        if (const engine::Animator* animator = shop->cardChestAnimator.get())
            for (const char* flag : {game::UpgradesManager::kCardUnlocked, game::UpgradesManager::kUnlockCompleted,
                                     game::UpgradesManager::kAllUnlocked})
                section[flag] = animator->GetBool(flag);
        dump["CardChestController"] = section;
    });
    sections.push_back([](Json& dump) {
        auto* collection = game::CollectionManager::TryInstance();
        if (!collection) return;
        Json cards = Json::array();
        // A missing picture becomes null instead of being skipped, which keeps the later ones at
        // their index.
        for (const auto& card : collection->deckCards) cards.push_back(ShownOrNull(card.get()));
        dump["CollectionManager"] = {{"deckCards", cards}};
    });
}

}  // namespace app
