#pragma once
// ScreenSize: the screen the game is shown on, as the platform describes it, and how it reaches the
// world.
//
// The platform (the window runner, or the headless runner from a device profile) hands the engine
// a ScreenDescription: the size in pixels, the dots per inch, the orientation and the safe area
// (the part of the screen that no notch, rounded corner or gesture bar hides). Game code reads it
// through the Screen facade. Cameras and canvases keep their own copy of the size (they never look
// at a window); the engine applies the description's size to them at the start of every frame, so
// the camera's pixel size and the interface follow a resize or a rotation, and a freshly loaded
// scene takes the size at its first frame.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class World;

struct PixelSize {
    int width = 540;
    int height = 960;
    friend bool operator==(PixelSize, PixelSize) = default;
};

/// How the device is held. A description says Portrait when it is taller than wide, else
/// LandscapeLeft (turned a quarter round to the left: the top of a portrait screen is on the left).
enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientation's name ("Portrait", "LandscapeLeft", ...).
const char* ToString(ScreenOrientation orientation);

/// The screen as the platform reports it.
struct ScreenDescription {
    /// The size of the phone-like default portrait window: 540 x 960 at 160 dpi is a 6.9 inch phone.
    static constexpr float kDefaultDpi = 160.0f;

    PixelSize size;
    float dpi = kDefaultDpi;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    /// In pixels from the bottom-left corner.
    Rect safeArea{0, 0, 540, 960};
    /// The device profile it was taken from; empty for a screen given by its size.
    std::string device;

    /// The whole screen safe, the orientation from the shape.
    static ScreenDescription Whole(PixelSize size, float dpi = kDefaultDpi);
    /// The orientation a screen of this shape is held in.
    static ScreenOrientation OrientationOf(PixelSize size);

    /// The same device turned a quarter round: width and height swap, the safe area turns with the
    /// screen (a notch at the top of a portrait screen ends on the left of the landscape one), and
    /// turning twice gives the description back.
    ScreenDescription Rotated() const;
    /// The same device shown at `shown` pixels (a window scaled to fit the desktop, or resized):
    /// the safe area scales with each side and the dots per inch with the width, so a window of the
    /// device's shape keeps its diagonal in inches, and with it the phone or tablet answer.
    ScreenDescription ShownAt(PixelSize shown) const;

    friend bool operator==(const ScreenDescription&, const ScreenDescription&) = default;
};

/// The current engine's screen, with the game's spelling.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    static Rect safeArea();
};

/// Hands `size` (at least 1 x 1) to every camera and every root canvas of `world` whose size
/// differs; an unchanged size touches nothing, so the interface is not re-placed every frame.
void ApplyScreenSize(World& world, PixelSize size);

/// The size last applied: the main camera's pixel size, else the first root canvas's screen
/// size, else the default portrait 540 x 960.
PixelSize CurrentScreenSize(const World& world);

}  // namespace engine
