#pragma once
// ShowWhileInState: an animation state behaviour that shows an object while its state plays, as an
// animation that reveals a panel would (the card chest's reveal shows the new card).
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ShowWhileInState : public engine::StateMachineBehaviour {
public:
    explicit ShowWhileInState(engine::GameObject& shown) : _shown(shown) {}

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) override { Show(true); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) override { Show(false); }

private:
    void Show(bool shown) {
        if (_shown) _shown->SetActive(shown);
    }
    engine::Ref<engine::GameObject> _shown;
};

}  // namespace game
