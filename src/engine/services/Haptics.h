#pragma once
// Haptics: short vibrations on the phone. The desktop has no motor, so the local backend only
// records what was asked (tests and the state dump read the record).
#include <vector>

namespace engine {

enum class HapticPreset { LightImpact, Success, Failure };

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Play(HapticPreset preset) = 0;
    /// The player's switch: while off, Haptics::Play asks the service for nothing.
    bool enabled = true;
};

class RecordingHaptics final : public HapticsService {
public:
    void Play(HapticPreset preset) override { played.push_back(preset); }
    std::vector<HapticPreset> played;
};

const char* ToString(HapticPreset preset);

/// The current engine's haptics.
class Haptics {
public:
    static void Play(HapticPreset preset);
};

}  // namespace engine
