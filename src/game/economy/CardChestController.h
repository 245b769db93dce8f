#pragma once
// CardChestController: the card chest's interface on the shop page: the price of the next card
// with its buy button (whose click buys the next card) and the coming-soon picture shown once every
// card is bought, when the price reads "????".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CardChestController : public engine::Component {
public:
    /// The price reads so once no card is left to sell.
    static constexpr const char* kCompletedPriceText = "????";

    int price = 0;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::GameObject> commingSoonImage;

    void SetPrice(int value);
    void SetLockState(bool state);
    /// The coming-soon picture shown iff `state`, the button usable iff not; the price "????".
    void SetCompleted(bool state);
};

}  // namespace game
