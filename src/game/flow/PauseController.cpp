#include "game/flow/PauseController.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/GameSettings.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/UIManager.h"

namespace game {
namespace {

// The overlay's title breathes gently, so a paused game still shows that it is alive.
constexpr float kPulseHz = 0.8f;
constexpr float kPulseScale = 0.05f;

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

bool PauseController::BattleRunning() const {
    MainSceneManager* root = _mainSceneManager.Get();
    return root && root->gameHasStarted && ui && !ui->battleEnded() && Shown(ui->GameUI) && !Shown(ui->leaveDialog);
}

void PauseController::Pause() {
    if (_paused || !BattleRunning()) return;
    _paused = true;
    if (overlay) overlay->SetActive(true);
    _pulseSeconds = 0.0f;
    engine::Time::SetTimeScale(0.0f);
}

void PauseController::Resume() {
    if (!_paused) return;
    _paused = false;
    if (overlay) overlay->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
}

void PauseController::Restart() {
    Resume();
    if (ui) ui->OnRetryButtonClicked();
}

void PauseController::Leave() {
    Resume();
    if (ui) ui->OnLeaveButtonClicked();
}

void PauseController::ToggleSpeed() {
    GameSettings::SetBattleSpeed(GameSettings::NextSpeed(GameSettings::BattleSpeed()));
    ShowSpeed();
}

const char* PauseController::SpeedText(int speed) { return speed == GameSettings::kFastSpeed ? "2x" : "1x"; }

void PauseController::ShowSpeed() { ShowSpeed(GameSettings::BattleSpeed()); }

void PauseController::ShowSpeed(int speed) {
    const char* shown = SpeedText(speed);
    if (speedLabel && speedLabel->text != shown) speedLabel->text = shown;
}

void PauseController::OnStart() { ShowSpeed(); }

void PauseController::OnUpdate() {
    if (engine::Input::GetKeyDown("escape") || engine::Input::GetKeyDown("p")) {
        if (_paused)
            Resume();
        else
            Pause();
    }
    // A battle that ended while paused (a development key) leaves the pause with it.
    auto* root = mainSceneManager();
    if (_paused && (!root || !root->gameHasStarted || (ui && ui->battleEnded()))) Resume();
    // Read once a frame: the setting lives in the saved preferences, looked up by name.
    const int speed = GameSettings::BattleSpeed();
    engine::Time::SetSpeed(BattleRunning() ? speed : GameSettings::kNormalSpeed);
    ShowSpeed(speed);  // the menu's settings page may have changed it since the load
    if (_paused && overlayTitle) {
        _pulseSeconds += engine::Time::unscaledDeltaTime();
        const float scale = 1.0f + kPulseScale * std::sin(2.0f * std::numbers::pi_v<float> * kPulseHz * _pulseSeconds);
        overlayTitle->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

void PauseController::OnFocus(bool hasFocus) {
    // A phone call must not cost the battle: losing the focus pauses it, and it stays paused.
    if (!hasFocus) Pause();
}

}  // namespace game
