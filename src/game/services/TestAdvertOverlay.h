#pragma once
// TestAdvertOverlay: what the local test advert network shows. While a rewarded advert plays it
// covers the screen with the clearly marked test advert, its countdown to the reward and its close
// control (adCloseButton: closing early earns nothing); while a banner is loaded the marked banner
// strip lies along the bottom edge. It follows the network every frame, after the frame's delayed
// calls, so what is drawn is the network's state of that frame. With another network it shows
// nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class TestAdNetwork;
class Text;
}  // namespace engine

namespace game {

class TestAdvertOverlay : public engine::Component {
public:
    // --- set by the scene ---------------------------------------------------------------------
    engine::Ref<engine::GameObject> advert;
    /// "Reward in N s" while the advert plays.
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::GameObject> banner;

    void OnLateUpdate() override;
    /// The close control's handler.
    void OnCloseButtonClicked();

    /// The countdown's text for `secondsLeft` (whole seconds, rounded up).
    static std::string CountdownText(float secondsLeft);

private:
    static engine::TestAdNetwork* Network();
};

}  // namespace game
