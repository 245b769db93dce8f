#pragma once
// WindowBackend: the game's window, drawn with SDL's accelerated renderer where the machine has
// one (else its software renderer), presented in step with the display when vsync is available.
// The window is portrait, 540 x 960 unless asked otherwise, and resizable: its size is read anew
// every frame, so the game follows a resize to any size, tiny or landscape.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Dice Siege";
    PixelSize size{540, 960};
    /// Shrinks the window, keeping its shape, until it fits the desktop's usable area (a device
    /// profile of 1125 x 2436 pixels opens as a smaller window of the same shape).
    bool fitToDesktop = false;
    bool vsync = true;
    /// A hidden window draws without showing (the benchmark of the accelerated renderer); it may
    /// then also use SDL's drivers that need no display.
    bool hidden = false;
};

class WindowBackend : public RenderBackend {
public:
    /// Opens the window; throws RenderError when there is no display, no renderer or no font.
    explicit WindowBackend(const WindowSettings& settings = {});
    ~WindowBackend() override;

    /// The drawing area in pixels (more than the window's size on a high-density screen).
    PixelSize size() const override;
    /// The window's size in the units of its mouse positions.
    PixelSize windowSize() const;
    /// Asks for a new window size in the units of its mouse positions (a rotated device; a page
    /// sizing its game to the browser's view).
    void Resize(PixelSize size);
    /// Whether the renderer runs on the graphics card, and presents in step with the display.
    bool accelerated() const;
    bool vsync() const;
    /// The name of SDL's render driver ("opengl", "software", ...).
    std::string driverName() const;
    /// The id SDL gives this window's events.
    unsigned windowId() const;

    void BeginFrame(Color background) override;
    void Draw(const DrawList& list) override;
    PixelImage ReadPixels() override;
    /// Shows the frame.
    void EndFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
