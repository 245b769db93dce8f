#pragma once
// Timer: the scene's own play-time counter, restarted from the saved total at each load of its
// scene; analytics reports carry its value.
#include "game/flow/SingletonMono.h"

namespace game {

class Timer : public SingletonMono<Timer> {
public:
    float totalPlayTime = 0.0f;

    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
};

}  // namespace game
