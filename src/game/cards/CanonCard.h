#pragma once
// CanonCard: fires as many cannon balls as the die shows at the enemies with the least health,
// one ball every 0.3 s, each flying an arch to where its target stood when the ball was made.
// With fewer enemies than balls it fires whole volleys at every enemy until at least that many
// balls have flown (5 against 2 enemies fires 2 + 2 + 2); with no enemy it fires nothing.
// The volleys run on the card's own object; a new play fires beside an unfinished one.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/event/InspectorEvent.h"
#include "engine/routine/Routine.h"
#include "game/cards/CardController.h"

namespace game {

class CanonCard : public CardController {
public:
    /// Seconds between two balls.
    static constexpr float kFireInterval = 0.3f;
    /// Seconds a ball takes to reach its target.
    static constexpr float kFlightDuration = 0.5f;
    /// Which way the ball's arch bulges (towards the camera).
    static constexpr engine::Vector3 kArchUp{0, 0, -2};

    /// A cannon ball; its object carries a CanonBallController.
    std::shared_ptr<const engine::Template> canonBallTemplate;
    /// Where the balls appear.
    engine::Ref<engine::GameObject> spawnPoint;
    /// Never raised; for listeners authored with the card.
    engine::InspectorEvent OnCanonFire;

    void ActivateCard(DiceController& die) override;

private:
    engine::Routine FireCanon(int value);
    /// Makes one ball at the spawn point and flies it to (target x, target y, 0).
    void FireBall(engine::Vector3 target, int value);
};

}  // namespace game
