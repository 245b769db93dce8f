#include "game/cards/CanonCard.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Audio.h"
#include "game/dice/DiceController.h"
#include "game/units/CanonBallController.h"
#include "game/units/IUnitController.h"
#include "game/units/UnitsManager.h"
#include "game/util/GameSounds.h"
#include "game/util/Tweening.h"

namespace game {

void CanonCard::ActivateCard(DiceController& die) {
    CardController::ActivateCard(die);
    StartRoutine(FireCanon(die.value));
}

engine::Routine CanonCard::FireCanon(int value) {
    int remaining = value;
    if (value <= 0) co_return;
    while (remaining > 0) {
        UnitsManager* units = UnitsManager::Instance();
        if (!units) co_return;
        // The weakest enemies first; each volley asks again with the full value, so fewer enemies
        // than balls means whole volleys at all of them until enough balls have flown.
        const std::vector<IUnitRef> targets = units->GetBiggestUnits(value, false);
        if (targets.empty()) co_return;
        bool fired = false;
        for (const IUnitRef& target : targets) {
            // A target pooled since it was chosen still has a place to aim at; one destroyed has not.
            if (!target) continue;
            const engine::Vector3 at = target->transform().position();
            FireBall({at.x, at.y, 0.0f}, value);
            fired = true;
            --remaining;
            co_await engine::WaitForSeconds{kFireInterval};
        }
        if (!fired) co_return;
    }
}

void CanonCard::FireBall(engine::Vector3 target, int value) {
    if (!canonBallTemplate) return;
    const engine::Vector3 from = spawnPoint ? spawnPoint->transform().position() : transform().position();
    engine::Audio::Play(sounds::kCannonShot);
    engine::GameObject& ball = engine::Instantiate(*canonBallTemplate, from, engine::Quaternion::Identity());
    if (auto* controller = ball.GetComponent<CanonBallController>()) controller->Init(target, value);
    Tweening::DOCurvedPath(ball.transform(), target, kArchUp, kFlightDuration);
}

}  // namespace game
