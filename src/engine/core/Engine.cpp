/*
 * Owns the services, world and scenes of one running engine and drives them frame by frame. Step
 * runs a frame in fixed order: clock, input, updates, timed routines, tweens, late updates,
 * rendering, and then the clean-up that removes objects and switches scenes. Services absent from
 * the config get in-memory or test versions.
 */
#include "engine/core/Engine.h"

#include <stdexcept>
#include <utility>

#include "engine/services/TestAdNetwork.h"

namespace engine {
Engine::Engine(EngineConfig config)
    : _previous(s_current),
      _random(config.seed),
      _decorationRandom(config.seed ^ 0x9E3779B9u),
      _prefs(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPrefs>()),
      _haptics(config.haptics ? std::move(config.haptics) : std::make_unique<RecordingHaptics>()),
      _ads(config.ads ? std::move(config.ads) : std::make_unique<TestAdNetwork>()),
      _analytics(config.analytics ? std::move(config.analytics) : std::make_unique<RecordingAnalytics>()),
      _notifier(config.notifier ? std::move(config.notifier) : std::make_unique<RecordingNotifier>()),
      _audio(config.audio ? std::move(config.audio) : std::make_unique<RecordingAudio>()),
      _world(std::make_unique<World>()),
      _scenes(std::make_unique<SceneManager>(*_world)) {
    // Set last, so s_current still names the previous engine while the members are built; the
    // destructor puts that one back.
    s_current = this;
}

Engine::~Engine() {
    // Objects go first, with their OnDisable and OnDestroy hooks (which may still use the engine),
    // then whatever routines and tweens are left.
    _world->DestroyAll();
    _routines.Clear();
    _tweens.Clear();
    _scenes.reset();
    _world.reset();
    s_current = _previous;
}

void Engine::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

void Engine::Step(float unscaledDelta, bool render) {
    if (beforeFrame) beforeFrame();
    if (_screenProvided) ApplyScreenSize(*_world, _screen.size);
    _clock.BeginFrame(unscaledDelta);
    if (inputObserver) inputObserver->OnFrameInput(_clock.frameCount(), _input.queuedKeys(), _input.queuedPointer());
    _input.BeginFrame(*_world);
    _world->RunStartsAndUpdates();
    _routines.ResumeTimed(_clock.time(), _clock.unscaledTime(), _clock.frameCount());
    _tweens.Update(_clock.deltaTime(), _clock.unscaledDeltaTime());
    _world->RunLateUpdates();
    if (renderHook && render) renderHook();
    _routines.ResumeEndOfFrame();
    // Objects destroyed during the frame go only now, after rendering and end-of-frame routines,
    // and before a pending scene load is applied.
    _world->FlushDestroyed();
    _scenes->ApplyPendingLoad();
}

void Engine::StepShownFrame() {
    const int frames = _clock.FramesPerShownFrame();
    // Only the last step renders: with 3 frames, steps 0 and 1 pass false and step 2 passes true.
    for (int i = 0; i < frames; ++i) Step(Clock::kFixedStep, i + 1 == frames);
}

void Engine::NotifyQuit() { _world->NotifyQuit(); }

void Engine::NotifyFocus(bool hasFocus) {
    if (inputObserver) inputObserver->OnFocus(_clock.frameCount() + 1, hasFocus);
    _world->NotifyFocus(hasFocus);
}

void Engine::PushReportingStandIns() {
    if (_heldAnalytics) return;  // already standing in
    _heldAnalytics = std::exchange(_analytics, std::make_unique<RecordingAnalytics>());
    _heldNotifier = std::exchange(_notifier, std::make_unique<RecordingNotifier>());
}

void Engine::PopReportingStandIns() {
    if (!_heldAnalytics) return;
    _analytics = std::move(_heldAnalytics);
    _notifier = std::move(_heldNotifier);
}

}  // namespace engine
