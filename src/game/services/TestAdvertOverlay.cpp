/*
 * Mirrors the test network's state onto scene objects once per frame and passes a press on the
 * close control back to it; the network alone holds the state.
 */
#include "game/services/TestAdvertOverlay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/services/TestAdNetwork.h"
#include "engine/ui/Text.h"

namespace game {

engine::TestAdNetwork* TestAdvertOverlay::Network() {
    // Null when another network is in use; OnLateUpdate then treats advert and banner as not
    // showing.
    return dynamic_cast<engine::TestAdNetwork*>(&engine::Engine::Current().ads());
}

std::string TestAdvertOverlay::CountdownText(float secondsLeft) {
    // 2.1 seconds left reads "Reward in 3 s"; a negative rest is raised to 0 first.
    return fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
}

void TestAdvertOverlay::OnLateUpdate() {
    engine::TestAdNetwork* network = Network();
    const bool advertShowing = network && network->advertShowing();
    // Switched only on a change, so frames without one make no SetActive call.
    if (advert && advert->activeSelf() != advertShowing) advert->SetActive(advertShowing);
    if (advertShowing && countdown) {
        std::string text = CountdownText(network->advertSecondsLeft());
        if (countdown->text != text) countdown->text = std::move(text);
    }
    const bool bannerShowing = network && network->bannerShowing();
    if (banner && banner->activeSelf() != bannerShowing) banner->SetActive(bannerShowing);
}

void TestAdvertOverlay::OnCloseButtonClicked() {
    if (engine::TestAdNetwork* network = Network()) network->CloseAdvert();
}

}  // namespace game
