#include "engine/core/Engine.h"

#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : _previous(g_current),
      _random(config.seed),
      _prefs(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPrefs>()),
      _haptics(config.haptics ? std::move(config.haptics) : std::make_unique<RecordingHaptics>()),
      _audio(config.audio ? std::move(config.audio) : std::make_unique<RecordingAudio>()),
      _world(std::make_unique<World>()),
      _scenes(std::make_unique<SceneManager>(*_world)) {
    g_current = this;
}

Engine::~Engine() {
    // Objects go first, with their OnDisable and OnDestroy hooks (which may still use the engine),
    // then whatever routines and tweens are left.
    _world->DestroyAll();
    _routines.Clear();
    _tweens.Clear();
    _scenes.reset();
    _world.reset();
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Step(float unscaledDelta, bool render) {
    if (beforeFrame) beforeFrame();
    _clock.BeginFrame(unscaledDelta);
    if (inputObserver) inputObserver->OnFrameInput(_clock.frameCount(), _input.queuedKeys(), _input.queuedPointer());
    _input.BeginFrame(*_world);
    _world->RunStartsAndUpdates();
    _routines.ResumeTimed(_clock.time(), _clock.unscaledTime(), _clock.frameCount());
    _tweens.Update(_clock.deltaTime(), _clock.unscaledDeltaTime());
    _world->RunLateUpdates();
    if (renderHook && render) renderHook();
    _routines.ResumeEndOfFrame();
    _world->FlushDestroyed();
    _scenes->ApplyPendingLoad();
}

void Engine::StepShownFrame() {
    const int frames = _clock.FramesPerShownFrame();
    for (int i = 0; i < frames; ++i) Step(Clock::kFixedStep, i + 1 == frames);
}

void Engine::NotifyQuit() { _world->NotifyQuit(); }

void Engine::NotifyFocus(bool hasFocus) {
    if (inputObserver) inputObserver->OnFocus(_clock.frameCount() + 1, hasFocus);
    _world->NotifyFocus(hasFocus);
}

}  // namespace engine
