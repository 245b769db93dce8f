#pragma once
// DieShop: one slot of the dice shop, the slot of one die of the dice bar. It shows the die's
// picture and face count (or its lock), the price of its next purchase and the purchase button,
// whose caption reads "BUY", "UPGRADE" or "MAXED". The shop (UpgradesManager) decides what it shows.
//
// Authored layout the shop relies on: the action button's parent is the slot's buy area (hidden
// while the slot cannot be bought yet) and the object above that carries this component, so the
// slot is found two levels above its button. A slot is authored with its lock hidden and its
// face count 0; the dice bar reads the lock from whether `lockIcon` is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DieShop : public engine::Component {
public:
    /// The slot's face count; 0 while locked.
    int faceCount = 0;
    /// The price of the slot's next purchase, as last shown.
    int price = 0;
    engine::Ref<engine::Image> dieImage;
    /// Decoration behind the face count.
    engine::Ref<engine::Image> valueImage;
    engine::Ref<engine::Text> valueText;
    /// Shown while the slot is locked.
    engine::Ref<engine::GameObject> lockIcon;
    /// Decoration shown while the slot is unlocked.
    engine::Ref<engine::Image> upgradeArrow;
    engine::Ref<engine::Button> actionButton;
    /// The action button's caption.
    engine::Ref<engine::Text> actionLabel;
    /// Holds the price; hidden once the slot is maxed.
    engine::Ref<engine::GameObject> priceParent;
    engine::Ref<engine::Text> priceText;
    /// The slot's part of the new-item badge.
    engine::Ref<engine::GameObject> upArrowImage;

    void SetPrice(int value);
    /// The face count and the picture of the die kind with that many faces.
    void SetFaceCount(int value);
    /// The lock shown, the die and the arrow hidden, or the other way round.
    void SetLockState(bool value);
    void SetInteractable(bool value);
    /// The action button's caption.
    void SetLabel(const std::string& label);
    /// The buy area: the action button's parent.
    engine::GameObject* buyArea() const;
};

}  // namespace game
