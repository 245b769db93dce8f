// Dump sections of the game flow: the game-wide manager, the play-time counter, the scene root and
// the haptic feedback played so far.
#include "app/StateDump.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/Timer.h"

namespace app {

// Nothing is read here: the closures capture nothing and look their objects up when a dump runs
// them, so a key is missing while its object does not exist.
void AddFlowSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        if (auto* gm = game::GameManager::TryInstance())
            dump["GameManager"] = {{"_currentLevel", gm->_currentLevel},
                                   {"levelToPlay", gm->levelToPlay},
                                   {"totalPlayTime", Readable(gm->totalPlayTime)}};
    });
    sections.push_back([](Json& dump) {
        if (auto* timer = game::Timer::TryInstance()) dump["Timer"] = {{"totalPlayTime", Readable(timer->totalPlayTime)}};
    });
    sections.push_back([](Json& dump) {
        // The cast of a null pointer is null, so the one test below covers both no scene root and
        // a root of another kind, such as one without these battle fields.
        auto* root = dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance());
        if (root)
            dump["MainSceneManager"] = {{"gameHasStarted", root->gameHasStarted},
                                        {"isVictory", root->isVictory},
                                        {"coinsCollectedInGame", root->coinsCollectedInGame}};
    });
    sections.push_back([](Json& dump) {
        // Casting the address gives null for another haptics type, where casting the reference
        // would throw.
        auto* haptics = dynamic_cast<engine::RecordingHaptics*>(&engine::Engine::Current().haptics());
        if (!haptics) return;
        // Starting from an explicit array makes an empty list dump as [] instead of null.
        Json played = Json::array();
        for (auto preset : haptics->played) played.push_back(engine::ToString(preset));
        dump["Haptics"] = {{"played", played}};
    });
}

}  // namespace app
