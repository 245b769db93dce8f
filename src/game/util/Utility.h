#pragma once
// Utility: small helpers for devices, geometry and timing.
//
// The device helpers take the screen as the platform reports it (ScreenMetrics), so that the
// camera sizing can ask with the real screen and tests with any screen.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/util/Enums.h"

namespace engine {
class Component;
}

namespace game {

enum class ENUM_Device_Type : std::int32_t { Tablet = 0, Phone = 1 };

template <>
struct EnumValues<ENUM_Device_Type> {
    static constexpr std::array values{ENUM_Device_Type::Tablet, ENUM_Device_Type::Phone};
};

/// The screen as the platform reports it: its size in pixels and its dots per inch.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
};

class Utility {
public:
    /// Maps x from in_min..in_max onto out_min..out_max (no clamping; equal input bounds divide by 0).
    static float MapInput(float x, float in_min, float in_max, float out_min, float out_max);
    /// `text` with the first occurrence of `search` replaced; unchanged when it does not occur.
    static std::string ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace);

    /// The screen diagonal in inches; infinite for a platform that reports 0 dots per inch.
    static float DeviceDiagonalSizeInInches(const ScreenMetrics& screen);
    /// A phone when the diagonal is at most 7.2 inches or the long side is at least twice the short
    /// one; a tablet otherwise.
    static ENUM_Device_Type GetDeviceType(const ScreenMetrics& screen);
    /// The same for the screen the game is shown on now.
    static ENUM_Device_Type GetDeviceType() { return GetDeviceType(CurrentScreen()); }
    /// The screen the game is shown on now, as the platform reports it.
    static ScreenMetrics CurrentScreen();

    /// "up", "left", "bottom" or "right" for a signed angle in degrees, or "null" in the dead zones
    /// of width 2 x permisivity around +-45 and +-135 degrees.
    static std::string GetDirectionFromAngle(float signedAngle, float permisivity);

    static engine::Vector3 Vector3Abs(engine::Vector3 value);

    /// The element's place on its screen, measured from the top-left corner with y downwards.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& transform);

    /// The file extension of authored template files, for DirCount.
    static constexpr const char* kTemplateFileExtension = ".json";
    /// The number of files directly in `directory` whose extension contains the template file
    /// extension (0 when it cannot be read).
    static std::int64_t DirCount(const std::filesystem::path& directory);

    /// Calls `f` once after `delay` seconds of game time, as a routine owned by `mb`; nothing is
    /// called if `mb` is disabled, deactivated or destroyed first.
    static void Invoke(engine::Component& mb, std::function<void()> f, float delay);
    /// Waits `delay` seconds of game time, then calls `f` once.
    static engine::Routine InvokeRoutine(std::function<void()> f, float delay);
};

}  // namespace game
