// The window's events as the engine's input, and the window's size as the screen's: the mouse and
// a finger are the one pointer, positions turn into pixels from the bottom left, a second finger is
// ignored, keys get the game's names, and a resize to any size is drawn at that size.
// The window is hidden and made by SDL's dummy video driver (no display, no graphics card: the
// renderer falls back to software), so this runs anywhere, leak checks included; the events are
// SDL's own, pushed as the system would.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>  // SDL stays out of the engine's headers; the test pushes its events itself

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/render/WindowBackend.h"
#include "engine/render/WindowInput.h"

using namespace engine;

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = std::make_unique<WindowBackend>(WindowSettings{.size = {540, 960}, .vsync = false, .hidden = true});
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own opening events
    }
    void TearDown() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    /// Reads the window's events into the engine's input and starts a frame with them.
    WindowEvents Frame() {
        WindowEvents events = input.Pump(*window, &engine.input());
        engine.input().BeginFrame(engine.world());
        return events;
    }

    Engine engine;
    std::unique_ptr<WindowBackend> window;
    WindowInput input;
};

TEST_F(WindowTest, TheMouseIsThePointerMeasuredFromTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Mouse(SDL_MOUSEMOTION, 20, 30);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Frame();
    const InputState& in = engine.input();
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.pointerPosition(), (Vector2{100, 760}));

    Mouse(SDL_MOUSEMOTION, 150, 250);
    Mouse(SDL_MOUSEMOTION, 160, 260, SDL_TOUCH_MOUSEID);  // a touch's copy: not the mouse
    Mouse(SDL_MOUSEBUTTONUP, 150, 250);
    Frame();
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_TRUE(in.pointerReleasedThisFrame());
    EXPECT_EQ(in.pointerPosition(), (Vector2{150, 710}));
}

TEST_F(WindowTest, OneFingerIsThePointerAndASecondOneIsIgnored) {
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    Frame();
    const InputState& in = engine.input();
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vector2{270, 720}));

    Finger(SDL_FINGERMOTION, 2, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 2, 0.1f, 0.1f);
    Frame();
    EXPECT_TRUE(in.pointerHeld()) << "the second finger lifting does not lift the first";
    EXPECT_EQ(in.pointerPosition(), (Vector2{270, 720}));

    Finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
    Finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    Frame();
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vector2{135, 480}));
}

TEST_F(WindowTest, KeysGetTheGamesNamesAndClosingAsksToQuit) {
    Key(SDLK_d);
    Key(SDLK_SPACE);
    Key(SDLK_c, true);  // held down: the system repeats it, the game does not
    Key(SDLK_F1);       // no name in the game
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    WindowEvents events = Frame();
    EXPECT_TRUE(events.quit);
    EXPECT_TRUE(engine.input().GetKeyDown("d"));
    EXPECT_TRUE(engine.input().GetKeyDown("space"));
    EXPECT_FALSE(engine.input().GetKeyDown("c"));
}

TEST_F(WindowTest, AScriptedSessionReadsTheWindowButNotThePlayer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Key(SDLK_d);
    WindowEvents events = input.Pump(*window, nullptr);
    engine.input().BeginFrame(engine.world());
    EXPECT_FALSE(events.quit);
    EXPECT_FALSE(engine.input().pointerPresent());
    EXPECT_FALSE(engine.input().GetKeyDown("d"));
}

TEST_F(WindowTest, AResizedWindowIsDrawnAtItsNewSizeHoweverSmallOrWide) {
    // A scene with a camera, a shape and an interface anchored to the top-right corner.
    GameObject& cameraObject = engine.world().CreateObject("Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = camera.orthographic = true;
    engine.world().CreateObject("disc").AddComponent<ShapeRenderer>();
    auto& canvas = engine.world().CreateObject("Canvas").AddComponent<Canvas>();
    canvas.gameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    GameObject& corner = engine.world().CreateObject("corner", &canvas.transform());
    corner.AddComponent<RectTransform>().Place(
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {100, 100}});
    corner.AddComponent<Image>();
    corner.AddComponent<Text>("Locked");

    FrameDrawer drawer;
    for (PixelSize size : {PixelSize{1, 1}, PixelSize{960, 540}, PixelSize{2000, 12}, PixelSize{540, 960}}) {
        SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), size.width, size.height);
        Frame();  // the resize arrives as the window's events
        ApplyScreenSize(engine.world(), window->size());
        EXPECT_EQ(window->size(), size);
        drawer.Draw(engine.world(), *window);
        PixelImage frame = window->ReadPixels();
        window->EndFrame();
        EXPECT_EQ(frame.width, size.width);
        EXPECT_EQ(frame.height, size.height);
        Rect r = corner.GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(r.x + r.width, float(size.width), 1e-2f) << "the corner stays in the corner";
    }
}

}  // namespace
