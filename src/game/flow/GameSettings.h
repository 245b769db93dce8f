#pragma once
// GameSettings: the player's settings, kept in the save data under keys of their own: sound on or
// off, haptics on or off, and the battle speed a battle starts at (1x or 2x; the battle's speed
// control changes it too, so the last speed chosen is remembered). Apply hands the switches to the
// engine's audio and haptics; every setter applies at once.
//
// A saved value the game cannot have written (a switch other than 0 or 1, a speed other than 1 or
// 2) is logged and saved again as its default.
namespace game {

namespace SaveKeys {
inline constexpr const char* SettingsSound = "SettingsSound";
inline constexpr const char* SettingsHaptics = "SettingsHaptics";
inline constexpr const char* SettingsBattleSpeed = "SettingsBattleSpeed";
}  // namespace SaveKeys

class GameSettings {
public:
    static constexpr int kNormalSpeed = 1;
    static constexpr int kFastSpeed = 2;

    static bool SoundOn();
    static void SetSoundOn(bool on);
    static bool HapticsOn();
    static void SetHapticsOn(bool on);
    /// 1 or 2.
    static int BattleSpeed();
    static void SetBattleSpeed(int speed);
    /// The speed after `speed` in the control's cycle (1x, 2x, 1x, ...).
    static int NextSpeed(int speed) { return speed == kFastSpeed ? kNormalSpeed : kFastSpeed; }

    /// The sound and haptics switches, as saved, handed to the engine.
    static void Apply();

    /// The settings as they stand, a damaged value as its default, without repairing anything
    /// (for tools that only look, like the state dump).
    struct Values {
        bool sound = true;
        bool haptics = true;
        int battleSpeed = kNormalSpeed;
    };
    static Values Peek();
};

}  // namespace game
