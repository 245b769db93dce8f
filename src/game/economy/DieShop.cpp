/*
 * Writes the shop's decisions into one slot's widgets, skipping those that are not set; price and
 * faceCount are stored even then, because UpgradesManager reads them back to charge for a purchase
 * and to save the dice.
 */
#include "game/economy/DieShop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dice/DiceDataList.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
}  // namespace

void DieShop::SetPrice(int value) {
    price = value;
    if (priceText) priceText->text = std::to_string(value);
}

// The number in valueText is not written here; UpgradesManager sets it beside each call.
void DieShop::SetFaceCount(int value) {
    faceCount = value;
    if (!dieImage) return;
    const GameManager* gm = GameManager::TryInstance();
    const DieData* kind = gm && gm->_diceData ? gm->_diceData->GetDieByFaceCount(value) : nullptr;
    // A count with no matching die kind leaves the previous picture in place.
    if (kind) dieImage->sprite = kind->dieSprite;
}

void DieShop::SetLockState(bool value) {
    if (lockIcon) lockIcon->SetActive(value);
    Show(upgradeArrow.get(), !value);
    Show(dieImage.get(), !value);
}

void DieShop::SetInteractable(bool value) {
    if (actionButton) actionButton->interactable = value;
}

void DieShop::SetLabel(const std::string& label) {
    if (actionLabel) actionLabel->text = label;
}

engine::GameObject* DieShop::buyArea() const {
    if (!actionButton) return nullptr;
    engine::Transform* parent = actionButton->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace game
