#include "app/web/PageAudio.h"

#include <emscripten.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/util/GameSounds.h"

namespace app {

namespace {
// Whether the player has pressed on the page yet (web/pre.js notes the first press).
EM_JS(int, PageTouched, (), { return Module.dicesiegeTouched ? 1 : 0; });
}  // namespace

void PageAudio::Wake() {
    if (_tried || !PageTouched()) return;
    _tried = true;
    try {
        _device = std::make_unique<engine::SdlAudio>(game::sounds::Synthesize(engine::SdlAudio::kSampleRate));
    } catch (const engine::AudioUnavailable& e) {
        engine::Log::Info(fmt::format("No audio device ({}): the game goes on silent", e.what()));
    }
}

void PageAudio::Output(const std::string& clip, float volume) {
    if (_device) _device->Play(clip, volume);
}

}  // namespace app
