#pragma once
// PageAudio: the page's sound. A browser lets a page start sound only after the player has touched
// it (a tap, a click, a key), and complains in its console about every try before. So the SDL
// device is opened only once the page has been touched (Wake, every frame); what plays before is
// kept in the list of played clips as everywhere, and is silent.
#include <memory>

#include "engine/services/Audio.h"
#include "engine/services/SdlAudio.h"

namespace app {

class PageAudio final : public engine::AudioService {
public:
    /// Opens the device once the page has been touched (and only then); a browser without sound
    /// costs one log line, and the game goes on silent.
    void Wake();

protected:
    void Output(const std::string& clip, float volume) override;

private:
    std::unique_ptr<engine::SdlAudio> _device;
    bool _tried = false;
};

}  // namespace app
