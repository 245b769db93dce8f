#pragma once
// PauseController: the battle's pause and speed. The pause control of the battle's top bar (and
// the keys Escape and P) freezes the battle under the pause overlay by stopping game time (the
// engine's time scale 0): units, dice recharge, waves, projectiles, coin flights, card effects and
// the tweens of game time all stand still, while what runs on unscaled time (the overlay's own
// pulse) goes on. The overlay offers Resume, Restart (the retry road: the level is loaded anew)
// and Leave (the forfeit road of the leave dialog). Losing the application's focus pauses a
// running battle; regaining it leaves the battle paused until the player resumes.
//
// The speed control beside it switches the battle between 1x and 2x and remembers the choice as
// the default battle speed of the settings. A battle runs at the saved speed; outside a running
// battle (menu, end screens) the game runs at 1x.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIManager;

class PauseController : public SingletonMono<PauseController> {
public:
    /// The pause overlay, its title (which pulses on unscaled time) and the speed control's caption.
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::GameObject> overlayTitle;
    engine::Ref<engine::Text> speedLabel;
    engine::Ref<UIManager> ui;

    /// Pauses a running battle; nothing when there is none (or it is already paused, or the leave
    /// dialog already holds it).
    void Pause();
    void Resume();
    /// The overlay's Restart and Leave: the battle's time runs again, then the retry and forfeit roads.
    void Restart();
    void Leave();
    /// The speed control: 1x to 2x and back, saved as the default battle speed.
    void ToggleSpeed();

    bool paused() const { return _paused; }
    /// A battle is running and its screen shows, with no dialog over it.
    bool BattleRunning() const;
    /// The speed control's caption: "1x" or "2x".
    static const char* SpeedText(int speed);

    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }
    void ShowSpeed();
    void ShowSpeed(int speed);

    mutable MainSceneManagerCache _mainSceneManager;  // a lookup cache: looking does not change the pause
    bool _paused = false;
    float _pulseSeconds = 0.0f;
};

}  // namespace game
