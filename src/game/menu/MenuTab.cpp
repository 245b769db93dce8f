#include "game/menu/MenuTab.h"

#include "engine/anim/Animator.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CardChestController.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesManager.h"
#include "game/flow/SaveUtils.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuPagesManager.h"
#include "game/menu/MenuTutorial.h"
#include "game/menu/PagesSelector.h"

namespace game {

namespace {

constexpr const char* kSelected = "Selected";
using Shown = MenuTutorial::Object;

/// The second dice slot's button, which the first visit leads to.
const engine::Button* SecondSlotButton() {
    UpgradesManager* shop = UpgradesManager::TryInstance();
    if (!shop || shop->diceShop.size() < 2 || !shop->diceShop[1]) return nullptr;
    return shop->diceShop[1]->actionButton.get();
}

/// The card chest's button, which the second visit leads to.
const engine::Button* ChestButton() {
    UpgradesManager* shop = UpgradesManager::TryInstance();
    if (!shop || !shop->cardChest) return nullptr;
    return shop->cardChest->unlockButton.get();
}

/// Steps 2 and 6: the veil and a blocker on, and the hand upright under the control to press.
/// A purchase the coins do not pay for yet cannot end the guidance, so then nothing is blocked and
/// the play control works again: the player goes on playing and is guided again next visit.
void LeadTo(const engine::Button* control, Shown blocker, float maskScale, float maskRise) {
    const bool payable = control && control->IsInteractable();
    MenuTutorial::Show(Shown::HandImagePointing, false);
    MenuTutorial::Show(Shown::BlackImage, true);
    if (payable)
        MenuTutorial::Show(blocker, true);
    else
        MenuTutorial::SetPlayInteractable(true);
    MenuTutorial::PointAt(MenuTutorial::WorldPosition(control ? &control->gameObject() : nullptr),
                          {.handOffset = {170.0f, -60.0f, 0.0f}, .handDegrees = 0.0f, .maskOffset = {0.0f, maskRise, 0.0f},
                           .maskScale = maskScale});
}

/// The menu tutorial's part of a tab click (MenuPagesManager.h, steps 2, 4 and 6).
void TutorialStepOfClick() {
    MenuPagesManager* menu = MenuPagesManager::TryInstance();
    if (!menu) return;
    if (MenuTutorial::AtVisit(0) && !menu->tabAlreadyClicked) {
        menu->tabAlreadyClicked = true;
        LeadTo(SecondSlotButton(), Shown::BlockImageBottom, 0.9f, 50.0f);
    } else if (MenuTutorial::AtVisit(0)) {
        MenuTutorial::Show(Shown::HandImagePointing, false);
        MenuTutorial::Show(Shown::BlackImage, false);
        MenuTutorial::Show(Shown::Mask, false);
        MenuTutorial::SetPlayInteractable(true);
        if (menu->selector) menu->selector->SetInteractable(false);
        SaveUtils::SetNbTimesInMenu(1);
    } else if (MenuTutorial::AtVisit(1)) {
        menu->tabAlreadyClicked = true;
        LeadTo(ChestButton(), Shown::BlockImageTop, 2.0f, 300.0f);
    }
}

}  // namespace

void MenuTab::Init(MenuPage& page, PagesSelector& selector) {
    if (title) title->text = page.title;
    if (image) image->sprite = page.icon;
    _selector = selector;
}

void MenuTab::OnClick() {
    if (_selector) _selector->Select(*this);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    TutorialStepOfClick();
}

float MenuTab::Select(bool select) {
    if (!animator) return 0.0f;
    // The state playing now: the new value only takes effect on the animator's next update.
    const float length = animator->currentStateInfo().length;
    animator->SetBool(kSelected, select);
    return length;
}

void MenuTab::SetInteractable(bool isInteractable) {
    if (!canvasGroup) return;
    canvasGroup->blocksRaycasts = isInteractable;
    canvasGroup->interactable = isInteractable;
}

bool MenuTab::selected() const { return animator && animator->GetBool(kSelected); }

bool MenuTab::interactable() const { return !canvasGroup || canvasGroup->interactable; }

}  // namespace game
