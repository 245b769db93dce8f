/*
 * Turns the safe area from pixels into panel anchors. Refresh runs every frame but passes on only
 * a changed area, size or orientation; GetSafeArea supplies the rectangle, simulated or real and
 * then filtered, and ApplySafeArea writes the anchors and the canvas scale.
 */
#include "game/camera/SafeArea.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

void SafeArea::OnCreate() {
    Panel = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>());
    if (!Panel) {
        engine::Log::Error(fmt::format("Cannot apply safe area - no RectTransform found on {}", gameObject().name));
        engine::Destroy(gameObject());
        return;
    }
    CanvasScaler = engine::Ref<engine::CanvasScaler>(gameObject().GetComponentInParent<engine::CanvasScaler>());
    // Kept from the start because ApplySafeArea divides this value each time; dividing the
    // scaler's current resolution would compound with every change.
    if (CanvasScaler) InitialReferenceResolution = CanvasScaler->referenceResolution();
    Refresh();
}

void SafeArea::Refresh() {
    if (!Panel) return;
    const engine::Rect s = GetSafeArea();
    const engine::PixelSize size{engine::Screen::width(), engine::Screen::height()};
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (s == LastSafeArea && size == LastScreenSize && orientation == LastOrientation) return;
    LastScreenSize = size;
    LastOrientation = orientation;
    ApplySafeArea(s);
}

engine::Rect SafeArea::GetSafeArea() const {
    engine::Rect s = engine::Screen::safeArea();
    if (inEditor && Sim != SimDevice::None) {
        const Simulated* table = &NSA_iPhoneX;
        switch (Sim) {
            case SimDevice::None:
            // None is excluded by the condition above; the label only completes the switch.
            case SimDevice::iPhoneX: table = &NSA_iPhoneX; break;
            case SimDevice::iPhoneXsMax: table = &NSA_iPhoneXsMax; break;
            case SimDevice::Pixel3XL_LSL: table = &NSA_Pixel3XL_LSL; break;
            case SimDevice::Pixel3XL_LSR: table = &NSA_Pixel3XL_LSR; break;
        }
        const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
        // A square screen takes the landscape entry, since portrait needs height greater than
        // width.
        const engine::Rect& n = (*table)[engine::Screen::height() > engine::Screen::width() ? 0 : 1];
        s = {n.x * width, n.y * height, n.width * width, n.height * height};
    }
    // Runs after the simulation, so the filter sees simulated areas as well as real ones.
    if (AdjustSafeAreaCallback) s = AdjustSafeAreaCallback(s);
    return s;
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    // Stored before the axis switches alter r, because Refresh compares it with the unaltered
    // result of GetSafeArea; storing the altered one could make every frame look like a change.
    LastSafeArea = r;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // An axis that does not conform spans the full screen, ignoring the insets on that axis.
    if (!ConformX) {
        r.x = 0;
        r.width = float(width);
    }
    if (!ConformY) {
        r.y = 0;
        r.height = float(height);
    }
    if (width > 0 && height > 0) {
        const engine::Vector2 anchorMin{r.x / float(width), r.y / float(height)};
        // On a 1000 by 2000 screen, an area at y 100 with height 1800 gives vertical anchors 0.05
        // and 0.95.
        const engine::Vector2 anchorMax{(r.x + r.width) / float(width), (r.y + r.height) / float(height)};
        const float values[] = {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y};
        bool usable = true;
        for (float value : values) usable = usable && !std::isnan(value) && value >= 0;
        // Some devices report an unusable safe area for a moment; the next change applies again.
        if (usable) {
            Panel->SetAnchors(anchorMin, anchorMax);
            if (AdjustCanvasScaler && CanvasScaler) {
                const engine::Vector2 min = Panel->anchorMin(), max = Panel->anchorMax();
                // Anchors 0.05 and 0.95 turn a reference height of 1800 into 1800 / 0.9 = 2000.
                CanvasScaler->SetReferenceResolution(
                    {InitialReferenceResolution.x / (max.x - min.x), InitialReferenceResolution.y / (max.y - min.y)});
            }
        }
    }
    if (Logging)
        engine::Log::Info(fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                                      gameObject().name, r.x, r.y, r.width, r.height, width, height));
}

}  // namespace game
