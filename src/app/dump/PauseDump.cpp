// Dump sections of the pause, the battle speed, the settings, the sounds played and the replay
// being recorded or played.
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "game/flow/GameSettings.h"
#include "game/flow/PauseController.h"

namespace app {

// The time, settings and audio sections write their key on each dump, with no check first, so a
// current engine must exist by then. The pause and replay sections leave their key out when there
// is nothing to report.
void AddPauseSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        const engine::Clock& clock = engine::Engine::Current().clock();
        dump["Time"] = {{"timeScale", Readable(clock.timeScale)}, {"speed", clock.speed}};
    });
    sections.push_back([](Json& dump) {
        if (auto* pause = game::PauseController::TryInstance()) dump["PauseController"] = {{"paused", pause->paused()}};
    });
    sections.push_back([](Json& dump) {
        const game::GameSettings::Values settings = game::GameSettings::Peek();
        dump["Settings"] = {{"sound", settings.sound}, {"haptics", settings.haptics}, {"battleSpeed", settings.battleSpeed}};
    });
    sections.push_back([](Json& dump) {
        dump["Audio"] = {{"played", engine::Engine::Current().audio().played()}};
    });
    sections.push_back([](Json& dump) {
        GameSession* session = GameSession::Current();
        if (!session) return;
        // Playback is tested first and hides a recording, since both would write the same key. A
        // reader tells them apart by "playing" or "recording"; with neither, the key is absent.
        if (ReplayPlayer* replay = session->replay()) {
            dump["Replay"] = {{"playing", true}, {"frame", replay->frame()}, {"frames", replay->lastFrame()}};
        } else if (BattleRecorder* recorder = session->recorder(); recorder && recorder->current()) {
            const auto& file = recorder->currentFile();
            // A recording without a current file still dumps its frame and its number of events,
            // with null as the name.
            dump["Replay"] = {{"recording", file ? Json(file->filename().string()) : Json(nullptr)},
                              {"frame", recorder->battleFrame()},
                              {"events", recorder->current()->events.size()}};
        }
    });
}

}  // namespace app
