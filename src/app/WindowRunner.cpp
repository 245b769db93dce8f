#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/ScreenChoice.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/WindowBackend.h"
#include "engine/render/WindowInput.h"
#include "engine/services/SdlAudio.h"
#include "game/util/GameSounds.h"

namespace app {

namespace {

constexpr int kDefaultFrameRate = 60;

/// The wait that keeps shown frames from coming faster than the target rate where the display's
/// vsync does not already hold them back. Each shown frame steps fixed frames, so a frame that
/// took longer (the window was dragged, the machine stalled) slows the battle down instead of
/// making it jump.
class FrameClock {
public:
    /// Waits for the next frame's moment.
    void Tick(int targetFrameRate) {
        using Clock = std::chrono::steady_clock;
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate)));
        const auto now = Clock::now();
        if (now < _last + period) std::this_thread::sleep_until(_last + period);
        _last = Clock::now();
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

/// The window's side of one run: it shows every frame the session steps and, unscripted, drives it.
class WindowSession {
public:
    explicit WindowSession(engine::WindowBackend& window) : _window(window) {}

    /// The game's screen is the device's, shown at the window's size. A device turned by a script
    /// (`rotate`) turns the window with it; a window the player reshapes reshapes the screen.
    void FollowWindow(engine::Engine& engine) {
        const engine::ScreenDescription& screen = engine.screen();
        const engine::PixelSize shown = _window.size();
        const bool turnedByTheGame = _shown && screen.orientation != _shown->orientation;
        if (turnedByTheGame && engine::ScreenDescription::OrientationOf(shown) != screen.orientation) {
            const engine::PixelSize points = _window.windowSize();
            _window.Resize({points.height, points.width});
            return;  // the window takes its new size by the next frame
        }
        if (shown != screen.size) engine.SetScreen(screen.ShownAt(shown));
        _shown = engine.screen();
    }

    /// Frame step 6 draws the frame into the window and shows it. A script (or the bot) steps the
    /// frames itself, so then the window also reads its own events here (closing it stops the
    /// run) and keeps the pace. A replay played inside the run (the watch-replay control) is shown
    /// and paced here too; closing the window then lets it finish unseen, so that the run ends
    /// where it was, and the run stops after it.
    void Attach(GameSession& session, bool driven) {
        engine::Engine& engine = session.engine();
        engine.renderHook = [this, &engine, driven] {
            if (driven && !engine.replaying) {
                if (_closed || _input.Pump(_window, nullptr).quit)
                    throw std::runtime_error("the window was closed before the run ended");
                FollowWindow(engine);
                _clock.Tick(engine.clock().targetFrameRate);
            }
            _drawer.Draw(engine.world(), _window);
            _window.EndFrame();
        };
        session.showWatchedFrame = [this, &engine] {
            // The player's input is not the replay's: a press or Escape only skips to its end.
            engine::InputState pressed;
            if (_input.Pump(_window, &pressed).quit) _closed = true;
            if (_closed || GameSession::SkipsWatch(pressed)) return false;
            _clock.Tick(engine.clock().targetFrameRate);
            return true;
        };
    }

    /// The main loop, until the window is closed. Every shown frame steps the fixed frame (two of
    /// them at 2x), paced at the target rate: the same frames a headless run steps, so that a
    /// battle played here plays back exactly. A machine too slow for the pace slows the game down.
    void Play(GameSession& session) {
        engine::Engine& engine = session.engine();
        session.Start();
        while (!_closed) {
            engine::WindowEvents events = _input.Pump(_window, &engine.input());  // mouse, finger, keys
            if (events.quit) return;
            for (bool hasFocus : events.focusChanges) engine.NotifyFocus(hasFocus);
            FollowWindow(engine);  // the layout follows a resize
            _clock.Tick(engine.clock().targetFrameRate);
            engine.StepShownFrame();  // step 6 draws and shows
            session.HandleRequests();
        }
    }

    /// Plays a replay (--replay) at its recorded speed, then shows its last frame until the window
    /// is closed. The player's input is not the replay's: it is dropped.
    void PlayReplay(GameSession& session) {
        engine::Engine& engine = session.engine();
        while (!session.replay()->done()) {
            if (_input.Pump(_window, nullptr).quit) _closed = true;  // the rest plays unseen
            if (!_closed) _clock.Tick(engine.clock().targetFrameRate);
            session.replay()->PlayShownFrame(engine.clock().FramesPerShownFrame(), !_closed);
        }
        while (!_closed) {
            if (_input.Pump(_window, nullptr).quit) return;
            _clock.Tick(engine.clock().targetFrameRate);
            _drawer.Draw(engine.world(), _window);
            _window.EndFrame();
        }
    }

private:
    engine::WindowBackend& _window;
    /// The screen as this window last showed it.
    std::optional<engine::ScreenDescription> _shown;
    engine::WindowInput _input;
    engine::FrameDrawer _drawer;
    FrameClock _clock;
    bool _closed = false;
};

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& executable, std::ostream& out, std::ostream& err) {
    // Initialization: the window first, so that a machine without a display or a font says so
    // before anything is played.
    // The window takes the shape of the asked screen, scaled to fit the desktop.
    engine::WindowSettings settings;
    settings.fitToDesktop = true;
    try {
        const auto contentFolder = options.content ? *options.content : DefaultContentFolder(executable);
        settings.size =
            ChooseScreen(options.screen, content::LoadDevices(content::Node::LoadFile(contentFolder / "devices.json"))).size;
    } catch (const content::ContentError& e) {
        err << "dicesiege: bad content: " << e.what() << "\n";
        return 2;
    } catch (const ScreenChoiceError& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    }
    std::unique_ptr<engine::WindowBackend> window;
    try {
        window = std::make_unique<engine::WindowBackend>(settings);
    } catch (const engine::RenderError& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    }
    if (options.verbose)
        err << "dicesiege: window " << window->size().width << " x " << window->size().height << ", renderer "
            << window->driverName() << (window->accelerated() ? " (accelerated" : " (software")
            << (window->vsync() ? ", vsync)" : ")") << "\n";
    WindowSession shown(*window);
    RunPresenter presenter;
    const bool driven = options.script || options.autoplay || options.campaign;
    presenter.attach = [&](GameSession& session) { shown.Attach(session, driven); };
    presenter.playUnscripted = [&](GameSession& session) { shown.Play(session); };
    presenter.playReplay = [&](GameSession& session) { shown.PlayReplay(session); };
    presenter.makeAudio = [] {
        return std::make_unique<engine::SdlAudio>(game::sounds::Synthesize(engine::SdlAudio::kSampleRate));
    };
    // The run itself (script, quit notifications, dump, screenshot) is the headless runner's;
    // de-initialization follows as the window goes out of scope.
    return RunHeadless(options, executable, out, err, presenter);
}

}  // namespace app
