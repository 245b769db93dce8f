#include "game/util/Utility.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {
// Larger screens are tablets, unless they are at least twice as long as they are wide.
constexpr float kTabletDiagonalInches = 7.2f;
}  // namespace

float Utility::MapInput(float x, float in_min, float in_max, float out_min, float out_max) {
    return (x - in_min) * (out_max - out_min) / (in_max - in_min) + out_min;
}

std::string Utility::ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace) {
    size_t at = text.find(search);
    if (at == std::string::npos) return text;
    std::string result = text;
    result.replace(at, search.size(), replace);
    return result;
}

float Utility::DeviceDiagonalSizeInInches(const ScreenMetrics& screen) {
    const float width = static_cast<float>(screen.width) / screen.dpi;
    const float height = static_cast<float>(screen.height) / screen.dpi;
    return std::sqrt(width * width + height * height);
}

ScreenMetrics Utility::CurrentScreen() {
    return {engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi()};
}

ENUM_Device_Type Utility::GetDeviceType(const ScreenMetrics& screen) {
    const int longSide = std::max(screen.width, screen.height);
    const int shortSide = std::min(screen.width, screen.height);
    // A screen that reports no size has no shape to go by; the diagonal alone decides.
    const int ratio = shortSide > 0 ? longSide / shortSide : 1;
    const float diagonal = DeviceDiagonalSizeInInches(screen);
    // NaN (0 x 0 pixels at 0 dpi) is not "at most 7.2", so such a screen counts as large, like 0 dpi.
    return diagonal <= kTabletDiagonalInches || ratio > 1 ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

std::string Utility::GetDirectionFromAngle(float signedAngle, float permisivity) {
    const float a = signedAngle;
    const float p = permisivity;
    if (p - 45 < a && a < 45 - p) return "up";
    if (p + 45 < a && a < 135 - p) return "left";
    if (a > p + 135 || a < -135 - p) return "bottom";
    if (p - 135 < a && a < -45 - p) return "right";
    return "null";
}

engine::Vector3 Utility::Vector3Abs(engine::Vector3 value) {
    return {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

engine::Rect Utility::RectTransformToScreenSpace(const engine::RectTransform& transform) {
    const engine::Vector3 scale = transform.transform().lossyScale();
    const engine::Vector2 size = transform.size();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    const engine::Vector3 position = transform.transform().position();
    const engine::Canvas* canvas = transform.canvas();
    const float screenHeight = canvas ? canvas->screenSize().y : 0.0f;
    const engine::Vector2 pivot = transform.pivot();
    return {position.x - width * pivot.x, screenHeight - position.y - height * (1.0f - pivot.y), width, height};
}

std::int64_t Utility::DirCount(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    if (error) return 0;
    std::int64_t count = 0;
    for (const auto& entry : it) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        if (entry.path().extension().string().find(kTemplateFileExtension) != std::string::npos) ++count;
    }
    return count;
}

void Utility::Invoke(engine::Component& mb, std::function<void()> f, float delay) {
    // The routine dies with its owner or its object's deactivation; a mere disabled component
    // would let it run on, so the call checks the owner once more.
    engine::Ref<engine::Component> owner(mb);
    mb.StartRoutine(InvokeRoutine(
        [owner, f = std::move(f)] {
            if (owner && owner->isActiveAndEnabled() && f) f();
        },
        delay));
}

engine::Routine Utility::InvokeRoutine(std::function<void()> f, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (f) f();
}

}  // namespace game
