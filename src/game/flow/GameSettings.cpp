#include "game/flow/GameSettings.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {
namespace {

/// The saved value of `key` if it is one of `allowed`; otherwise the damage is logged and the
/// default is saved in its place.
int ReadChoice(const std::string& key, int fallback, std::initializer_list<int> allowed) {
    const int value = engine::Prefs::GetInt(key, fallback);
    for (int choice : allowed)
        if (value == choice) return value;
    engine::Log::Error(fmt::format("The saved setting \"{}\" holds {}, which the game never writes; it is reset to {}",
                                   key, value, fallback));
    engine::Prefs::SetInt(key, fallback);
    return fallback;
}

}  // namespace

bool GameSettings::SoundOn() { return ReadChoice(SaveKeys::SettingsSound, 1, {0, 1}) == 1; }

void GameSettings::SetSoundOn(bool on) {
    engine::Prefs::SetInt(SaveKeys::SettingsSound, on ? 1 : 0);
    // Apply reads the switch back from the prefs, so the save has to come first.
    Apply();
}

bool GameSettings::HapticsOn() { return ReadChoice(SaveKeys::SettingsHaptics, 1, {0, 1}) == 1; }

void GameSettings::SetHapticsOn(bool on) {
    engine::Prefs::SetInt(SaveKeys::SettingsHaptics, on ? 1 : 0);
    Apply();
}

int GameSettings::BattleSpeed() {
    // Read on every frame of a battle: the key (too long to be kept inside a string) is made once.
    static const std::string key = SaveKeys::SettingsBattleSpeed;
    return ReadChoice(key, kNormalSpeed, {kNormalSpeed, kFastSpeed});
}

void GameSettings::SetBattleSpeed(int speed) {
    // Anything but 2 is stored as 1, so a speed of 3 becomes 1 and BattleSpeed finds nothing to
    // repair.
    engine::Prefs::SetInt(SaveKeys::SettingsBattleSpeed, speed == kFastSpeed ? kFastSpeed : kNormalSpeed);
}

GameSettings::Values GameSettings::Peek() {
    Values v;
    // A damaged 7 counts as on, matching the default of 1 that SoundOn would restore.
    v.sound = engine::Prefs::GetInt(SaveKeys::SettingsSound, 1) != 0;
    v.haptics = engine::Prefs::GetInt(SaveKeys::SettingsHaptics, 1) != 0;
    v.battleSpeed = engine::Prefs::GetInt(SaveKeys::SettingsBattleSpeed, kNormalSpeed) == kFastSpeed ? kFastSpeed : kNormalSpeed;
    return v;
}

void GameSettings::Apply() {
    engine::Engine& engine = engine::Engine::Current();
    engine.audio().enabled = SoundOn();
    engine.haptics().enabled = HapticsOn();
}

}  // namespace game
