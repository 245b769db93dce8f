#pragma once
// SafeArea: keeps an interface panel on the screen's safe area, the part that no notch, rounded
// corner or gesture bar hides. It sits on the panel (a rectangle whose parent covers the screen),
// sets the panel's anchors to the safe area's fractions of the screen when it is created and again
// whenever the safe area, the screen size or the orientation changes (rotation, resize), and can
// enlarge its canvas's reference resolution in proportion, so that the content keeps its apparent
// size inside the smaller panel. Every panel that must keep out of the unsafe edges carries its own.
//
// The editor can simulate four notched devices (Sim); the running game never is the editor, and
// tries devices through the device profiles instead (content/devices.json).
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class SafeArea : public engine::Component {
public:
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
    using SafeAreaAdjuster = std::function<engine::Rect(engine::Rect)>;

    /// The device simulated in the editor.
    static inline SimDevice Sim = SimDevice::None;
    /// Whether the game runs in the editor (only tests say so).
    static inline bool inEditor = false;

    /// Installs the filter every later safe area passes through; an empty one removes it.
    static void SetSafeAreaAdjuster(SafeAreaAdjuster safeAreaAdjuster) { AdjustSafeAreaCallback = std::move(safeAreaAdjuster); }

    /// Editor values.
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
    bool AdjustCanvasScaler = true;

    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    /// Applies the current safe area again, changed or not: for a builder that sets the switches
    /// after the component was created (and applied once with the defaults).
    void Reapply() {
        if (Panel) ApplySafeArea(GetSafeArea());
    }

    // Read by the state dump.
    engine::RectTransform* panel() const { return Panel.get(); }
    engine::CanvasScaler* canvasScaler() const { return CanvasScaler.get(); }
    engine::Rect lastSafeArea() const { return LastSafeArea; }

private:
    /// Simulated safe areas in screen fractions: portrait, then landscape.
    using Simulated = std::array<engine::Rect, 2>;
    static constexpr Simulated NSA_iPhoneX{engine::Rect{0.0f, 0.04187192f, 1.0f, 0.9039409f},
                                           engine::Rect{0.05418719f, 0.056f, 0.8916256f, 0.944f}};
    static constexpr Simulated NSA_iPhoneXsMax{engine::Rect{0.0f, 0.03794643f, 1.0f, 0.9129464f},
                                               engine::Rect{0.04910714f, 0.05072464f, 0.9017857f, 0.9492754f}};
    static constexpr Simulated NSA_Pixel3XL_LSL{engine::Rect{0.0f, 0.0f, 1.0f, 0.94222975f},
                                                engine::Rect{0.0f, 0.0f, 0.94222975f, 1.0f}};
    static constexpr Simulated NSA_Pixel3XL_LSR{engine::Rect{0.0f, 0.0f, 1.0f, 0.94222975f},
                                                engine::Rect{0.05777027f, 0.0f, 0.94222975f, 1.0f}};

    void Refresh();
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect r);

    static inline SafeAreaAdjuster AdjustSafeAreaCallback;

    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea{0, 0, 0, 0};
    engine::PixelSize LastScreenSize{0, 0};
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;
    engine::Ref<engine::CanvasScaler> CanvasScaler;
    engine::Vector2 InitialReferenceResolution;
};

}  // namespace game
