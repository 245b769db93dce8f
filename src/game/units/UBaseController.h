#pragma once
// UBaseController: a side's base. A unit that neither moves nor fights, whose bar shows from the
// start and whose fall ends the battle: 2 s after the player's base falls the scene root raises
// OnGameOver, after the enemy base falls OnSuccess. The enemy base pays its coin reward when it
// falls. A base is created once per battle scene and never pooled; it never flashes.
//
// A base falls only while the battle runs (the scene root's gameHasStarted) and only once.
// A unit reaches a base when its world y is within its attack range of the base's (x and z ignored).
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneContextManager.h"
#include "game/units/UnitController.h"

namespace game {

class MainSceneManager;

class UBaseController : public UnitController {
public:
    /// Seconds from a base's fall to the end-of-battle event.
    static constexpr float kEndEventDelay = 2.0f;

    /// The base's animations: triggers "Hit" and "isDead".
    engine::Ref<engine::Animator> animator;

    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

    /// Full health, then the bar and its label shown.
    void Init() override;
    void Death() override;
    /// |pos.y - base y| strictly less than `range`.
    bool IsInRange(engine::Vector3 pos, float range) const override;

private:
    MainSceneManagerCache _mainSceneManager;
};

}  // namespace game
