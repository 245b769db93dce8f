#pragma once
// CardHighlight: shows on a card whether the die the player holds can be played on it. While a
// ready die is held (dragged or selected), a card that accepts its value glows and a card that
// refuses it is shaded; a die refused by the card (dropped or tapped onto it) flashes it red.
// Never: decides anything; it reads the touch manager's held die and the card's own rule.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class CardController;

class CardHighlight : public engine::Component {
public:
    /// How long the red flash of a refused die lasts, in unscaled seconds.
    static constexpr float kRefusedFlash = 0.35f;

    engine::Ref<CardController> card;
    /// Shown while the held die fits the card, while it does not, and during a refusal's flash.
    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::GameObject> shade;
    engine::Ref<engine::GameObject> flash;

    /// The card refused a die: it flashes red.
    void Refused();
    void OnLateUpdate() override;

private:
    float _flashLeft = 0;
};

}  // namespace game
