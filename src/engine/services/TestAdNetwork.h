#pragma once
// TestAdNetwork: a local advert network that behaves like a real one, for the desktop and for
// headless runs. A load takes `loadSeconds` and is filled at the rate `fillRate` (1 always, 0 never,
// between them a draw from the run's generator); a shown rewarded advert covers the screen for
// `advertSeconds`, during which the game's time stands still as if the app were in the background,
// and pays its reward only when it is watched to the end: closing it early (CloseAdvert, the
// overlay's close control) earns nothing. A loaded banner shows at the bottom edge.
//
// The delays are unscaled delayed calls of the engine's tweens, so headless runs, whose frames
// are a fixed 1/60 s, count them in frames and stay deterministic. The network draws nothing on
// screen: the scene's overlay reads advertShowing(), advertSecondsLeft() and bannerShowing().
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/AdNetwork.h"

namespace engine {

struct TestAdNetworkSettings {
    /// Seconds a load (of an advert or a banner) takes.
    float loadSeconds = 1.0f;
    /// The share of loads that are filled, 0 to 1.
    float fillRate = 1.0f;
    /// Seconds a rewarded advert plays before its reward is earned.
    float advertSeconds = 5.0f;
};

class TestAdNetwork final : public AdNetwork {
public:
    /// The error text of a load that was not filled.
    static constexpr const char* kNoFillError = "No fill: the test network has no advert for this request.";

    explicit TestAdNetwork(TestAdNetworkSettings settings = {}) : _settings(settings) {}

    void Initialize(std::function<void()> done) override;
    void LoadRewardedAd(const std::string& adUnitId, LoadDone done) override;
    void Show(RewardedAd& ad, std::function<void()> onReward) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId) override;
    void LoadAd(const std::shared_ptr<BannerView>& banner) override;
    void Destroy(BannerView& banner) override;
    using AdNetwork::Destroy;

    /// A rewarded advert covers the screen.
    bool advertShowing() const { return _showing.active; }
    /// Seconds until the showing advert's reward is earned (0 when none shows).
    float advertSecondsLeft() const;
    /// The player closes the showing advert before its end: no reward.
    void CloseAdvert();
    /// A banner the game still holds is loaded.
    bool bannerShowing() const;

    const TestAdNetworkSettings& settings() const { return _settings; }
    /// The fill rate from now on (scripts make loads fail with 0); kept within 0 to 1.
    void SetFillRate(float rate);

private:
    struct Showing {
        bool active = false;
        std::uint64_t id = 0;
        double endsAt = 0;
        float timeScaleBefore = 1.0f;
        std::function<void()> onReward;
    };
    bool Fills() const;
    /// Ends the showing advert, paying its reward when it was watched to the end.
    void EndAdvert(bool watched);

    TestAdNetworkSettings _settings;
    Showing _showing;
    std::uint64_t _nextId = 0;
    std::weak_ptr<BannerView> _banner;
};

}  // namespace engine
