#pragma once
// ShowWhileReplaying: shows an object (the "REPLAY" banner) while a recorded battle plays back, so
// that a player watching a replay knows that nothing on screen is theirs to touch.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ShowWhileReplaying : public engine::Component {
public:
    engine::Ref<engine::GameObject> shown;

    void OnUpdate() override {
        const bool replaying = engine::Engine::Current().replaying;
        if (shown && shown->activeSelf() != replaying) shown->SetActive(replaying);
    }
};

}  // namespace game
