/*
 * Each toggle stores its new value through GameSettings and then calls Refresh, which reads all
 * three settings back, so the captions show what is stored and not what was asked for.
 */
#include "game/menu/SettingsPage.h"

#include "engine/ui/Text.h"
#include "game/flow/GameSettings.h"
#include "game/flow/PauseController.h"

namespace game {

void SettingsPage::ToggleSound() {
    GameSettings::SetSoundOn(!GameSettings::SoundOn());
    Refresh();
}

void SettingsPage::ToggleHaptics() {
    GameSettings::SetHapticsOn(!GameSettings::HapticsOn());
    Refresh();
}

void SettingsPage::ToggleSpeed() {
    // NextSpeed decides the order of speeds; repeated presses step through it from the current
    // one.
    GameSettings::SetBattleSpeed(GameSettings::NextSpeed(GameSettings::BattleSpeed()));
    Refresh();
}

void SettingsPage::Refresh() {
    // A caption that is not set is skipped, and its setting can still be switched.
    if (soundLabel) soundLabel->text = SoundText(GameSettings::SoundOn());
    if (hapticsLabel) hapticsLabel->text = HapticsText(GameSettings::HapticsOn());
    if (speedLabel) speedLabel->text = SpeedText(GameSettings::BattleSpeed());
}

std::string SettingsPage::SoundText(bool on) { return on ? "SOUND: ON" : "SOUND: OFF"; }
std::string SettingsPage::HapticsText(bool on) { return on ? "HAPTICS: ON" : "HAPTICS: OFF"; }
std::string SettingsPage::SpeedText(int speed) { return std::string("BATTLE SPEED: ") + PauseController::SpeedText(speed); }

}  // namespace game
