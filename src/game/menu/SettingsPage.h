#pragma once
// SettingsPage: the menu's settings page: sound on or off, haptics on or off, and the default
// battle speed (GameSettings). Each control switches its setting and shows the new value in its
// caption at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class SettingsPage : public engine::Component {
public:
    /// The captions of the three controls.
    engine::Ref<engine::Text> soundLabel;
    engine::Ref<engine::Text> hapticsLabel;
    engine::Ref<engine::Text> speedLabel;

    void ToggleSound();
    void ToggleHaptics();
    void ToggleSpeed();
    /// Writes the saved settings into the captions.
    void Refresh();

    /// "SOUND: ON", "HAPTICS: OFF", "BATTLE SPEED: 2x".
    static std::string SoundText(bool on);
    static std::string HapticsText(bool on);
    static std::string SpeedText(int speed);

    void OnStart() override { Refresh(); }
};

}  // namespace game
