#pragma once
// Engine: one running game. It owns the world of objects, the clock, the random generator, the
// log, input, routines, tweens, the preferences store and the platform services, and steps frames.
//
// One frame, in order (Step):
//   0. the frame's feeder (a replay queues the frame's recorded input and sets its screen), the
//      screen the platform provides (SetScreen) reaches the cameras and canvases, the clock starts
//      the frame, and the input observer hears what the frame is about to take (a recorder of runs)
//   1. input: events queued since the last frame become current and are dispatched (interface
//      pointer events, collider enter/exit, finger events)
//   2. first-frame hooks of new components, then every OnUpdate, in creation order
//   3. routines waiting on time or on the next frame resume
//   4. tweens and delayed calls advance
//   5. OnLateUpdate
//   6. rendering (the render hook, when one is set)
//   7. routines waiting for the end of the frame resume
//   8. objects marked for destruction are destroyed; a requested scene load happens
//
// Engine::Current() is the engine most recently constructed and still alive; the static facades
// (Time, Random, Log, Prefs, Input, Haptics, Audio) read it. Only one engine runs at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenSize.h"
#include "engine/routine/Routine.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/input/InputObserver.h"
#include "engine/services/Audio.h"
#include "engine/services/Haptics.h"
#include "engine/services/Notifier.h"
#include "engine/tween/Tween.h"

namespace engine {

struct EngineConfig {
    std::uint32_t seed = 1;
    /// Where the save data lives; in memory when not given.
    std::unique_ptr<PrefsBackend> prefs;
    std::unique_ptr<HapticsService> haptics;
    /// The advert network (a local test network when not given), the analytics service and the
    /// local notifications (both only recording when not given).
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<Notifier> notifier;
    /// The sound; recording only when not given.
    std::unique_ptr<AudioService> audio;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Inline: the facades and the components ask for it many times a frame.
    static Engine& Current() {
        if (!s_current) [[unlikely]]
            ThrowNoEngine();
        return *s_current;
    }
    static bool HasCurrent() { return s_current != nullptr; }

    /// Runs one frame that lasted `unscaledDelta` seconds; the render hook runs only when `render`.
    void Step(float unscaledDelta = Clock::kFixedStep, bool render = true);
    /// One shown frame: clock().FramesPerShownFrame() frames of the fixed step, the render hook
    /// only in the last (the battle speed, see Clock::speed).
    void StepShownFrame();
    /// The application-quit notifications (OnQuit of every active component).
    void NotifyQuit();
    /// The focus notifications (OnFocus of every active component).
    void NotifyFocus(bool hasFocus);

    Clock& clock() { return _clock; }
    RandomGenerator& random() { return _random; }
    /// The stream of purely decorative choices (when a pop-in starts), seeded from the same seed,
    /// so that a decoration never shifts the game's own random choices.
    RandomGenerator& decorationRandom() { return _decorationRandom; }
    LogBook& log() { return _log; }
    InputState& input() { return _input; }
    World& world() { return *_world; }
    SceneManager& scenes() { return *_scenes; }
    Routines& routines() { return _routines; }
    Tweens& tweens() { return _tweens; }
    /// The save data: the store given at construction, or the overlay pushed over it.
    PrefsBackend& prefs() { return _overlay ? *_overlay : *_prefs; }
    HapticsService& haptics() { return *_haptics; }
    AdNetwork& ads() { return *_ads; }
    AnalyticsSink& analytics() { return *_analytics; }
    Notifier& notifier() { return *_notifier; }
    /// The screen the game is shown on (Screen reads it).
    const ScreenDescription& screen() const { return _screen; }
    /// The platform's description of its screen; from then on every frame hands its size to the
    /// world's cameras and canvases first. Without a call the default portrait stands and cameras
    /// and canvases keep whatever size they are given.
    void SetScreen(const ScreenDescription& screen) {
        _screen = screen;
        _screenProvided = true;
    }
    AudioService& audio() { return *_audio; }
    /// Puts `overlay` in front of the save data until PopPrefsOverlay: everything reads and writes
    /// it and the store underneath is left as it was (a replay watched inside a run uses it, so
    /// that nothing it plays reaches the player's save).
    void PushPrefsOverlay(std::unique_ptr<PrefsBackend> overlay) { _overlay = std::move(overlay); }
    void PopPrefsOverlay() { _overlay.reset(); }
    bool hasPrefsOverlay() const { return _overlay != nullptr; }
    /// Puts recording stand-ins in front of the services that report to the world outside the game
    /// (analytics, reminders) until PopReportingStandIns: a replay watched inside a run reports
    /// nothing a second time, and what the run had reported is shown again afterwards.
    void PushReportingStandIns();
    void PopReportingStandIns();

    /// Hears the input of every frame and the focus changes (a recorder of runs); none when null.
    InputObserver* inputObserver = nullptr;
    /// Called at the very start of every frame, before its clock starts (a replay feeds the
    /// frame's recorded input there); none when empty.
    std::function<void()> beforeFrame;
    /// A recorded battle is being played back (the REPLAY banner shows, the window does not read
    /// its own input into the game); a replay watched inside a run also reports nothing to the
    /// outside world (PushReportingStandIns).
    bool replaying = false;
    /// What the game asks of the application that runs it, by name ("watchReplay"): the runner
    /// takes them between frames; a runner that knows no such request drops it.
    std::vector<std::string> appRequests;

    /// Step 6 of the frame; set by the window or the screenshot renderer.
    std::function<void()> renderHook;

private:
    [[noreturn]] static void ThrowNoEngine();
    static inline Engine* s_current = nullptr;

    Engine* _previous;
    Clock _clock;
    RandomGenerator _random;
    RandomGenerator _decorationRandom;
    LogBook _log;
    InputState _input;
    Routines _routines;
    Tweens _tweens;
    std::unique_ptr<PrefsBackend> _prefs;
    std::unique_ptr<HapticsService> _haptics;
    std::unique_ptr<AdNetwork> _ads;
    std::unique_ptr<AnalyticsSink> _analytics;
    std::unique_ptr<Notifier> _notifier;
    std::unique_ptr<AnalyticsSink> _heldAnalytics;
    std::unique_ptr<Notifier> _heldNotifier;
    ScreenDescription _screen;
    bool _screenProvided = false;
    std::unique_ptr<AudioService> _audio;
    std::unique_ptr<PrefsBackend> _overlay;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
};

}  // namespace engine
