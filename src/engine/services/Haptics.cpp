/*
 * Names the presets and forwards plays to the current engine's service, testing the player's
 * switch here because RecordingHaptics::Play does not test it.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

const char* ToString(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Failure: return "Failure";
    }
    return "?";
}

void Haptics::Play(HapticPreset preset) {
    HapticsService& haptics = Engine::Current().haptics();
    if (haptics.enabled) haptics.Play(preset);
}

}  // namespace engine
