#include "app/replay/ReplayPlayer.h"

#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"

namespace app {

ReplayPlayer::ReplayPlayer(engine::Engine& engine, Recording recording, Start start)
    : _engine(engine), _recording(std::move(recording)) {
    const RecordingHeader& h = _recording.header;
    if (start == Start::FreshEngine) _engine.scenes().LoadNow(game::kStartSceneName);  // makes the game-wide manager
    if (game::GameManager* gm = game::GameManager::TryInstance()) {
        // What the manager was doing for the battle of the running game is not the replay's.
        gm->StopAllRoutines();
        _engine.tweens().Kill(gm->gameObject());
        if (h.gameManager) {
            gm->_currentLevel = h.gameManager->currentLevel;
            gm->levelToPlay = h.gameManager->levelToPlay;
            gm->totalPlayTime = h.gameManager->totalPlayTime;
            gm->startBattleOnLoad = h.gameManager->startBattleOnLoad;
        }
    }
    _engine.random().RestoreState(h.random);  // checked when the recording was read
    _engine.clock().Restore(h.clock, start == Start::FreshEngine);
    _engine.input().RestorePointer(h.pointer);
    _screen = h.screen;
    _loadFrame = _engine.clock().frameCount();
    _engine.replaying = true;
    _engine.beforeFrame = [this] { Feed(); };
    _engine.scenes().LoadNow(h.scene);
}

ReplayPlayer::~ReplayPlayer() {
    _engine.beforeFrame = nullptr;
    _engine.replaying = false;
}

void ReplayPlayer::PlayShownFrame(int frames, bool shown) {
    for (int i = 0; i < frames && !done(); ++i) {
        const bool last = i + 1 == frames || frame() + 1 == lastFrame();
        _engine.Step(engine::Clock::kFixedStep, shown && last);
    }
}

void ReplayPlayer::Feed() {
    const std::int64_t next = frame() + 1;
    engine::InputState& input = _engine.input();
    using Kind = RecordedEvent::Kind;
    for (; _next < _recording.events.size() && _recording.events[_next].frame <= next; ++_next) {
        const RecordedEvent& e = _recording.events[_next];
        if (e.frame < next) continue;  // not reached by a frame (cannot happen in a file read in order)
        switch (e.kind) {
            case Kind::Key: input.QueueKeyPress(e.key); break;
            case Kind::Down: input.QueuePointerDown(e.position.x, e.position.y); break;
            case Kind::Move: input.QueuePointerMove(e.position.x, e.position.y); break;
            case Kind::Up: input.QueuePointerUp(e.position.x, e.position.y); break;
            case Kind::Focus: _engine.NotifyFocus(e.focus); break;
            case Kind::Screen: _screen = e.screen; break;
        }
    }
    // As the platform does: the game is shown on the screen it was played on.
    if (!(_engine.screen() == _screen)) _engine.SetScreen(_screen);
}

}  // namespace app
