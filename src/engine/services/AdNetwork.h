#pragma once
// AdNetwork: the advert network the game talks to. Rewarded adverts are loaded (asynchronously,
// and a load can fail), shown once, and pay through a callback only when the player has earned the
// reward; a banner view is created, loaded and destroyed. Every callback runs on the main thread,
// inside a frame.
//
// What the game holds are shared handles: a RewardedAd or a BannerView lives while the game holds
// it, and the network forgets one the game has let go of (a scene load destroying its holder).
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A filled rewarded advert.
struct RewardedAd {
    std::string adUnitId;
    /// What the network says about the fill, for the log.
    std::string responseInfo;
    /// Shown once: an advert cannot be shown again.
    bool used = false;
    bool destroyed = false;
};

/// A banner at the bottom edge of the screen; shown once loaded.
struct BannerView {
    std::string adUnitId;
    bool loaded = false;
};

class AdNetwork {
public:
    /// Exactly one of the two: an advert, or the text of the load error.
    using LoadDone = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<std::string> error)>;

    virtual ~AdNetwork() = default;
    /// The option to raise the network's events on the main thread (ours always are).
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) { _mainThreadEvents = onMainThread; }
    /// Readies the network; `done` runs once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, LoadDone done) = 0;
    /// False once the advert is used or destroyed.
    virtual bool CanShowAd(const RewardedAd& ad) const { return !ad.used && !ad.destroyed; }
    /// Shows the advert; `onReward` runs only when the player has earned the reward.
    virtual void Show(RewardedAd& ad, std::function<void()> onReward) = 0;
    virtual void Destroy(RewardedAd& ad) { ad.destroyed = true; }

    /// A banner view for `adUnitId`, of the standard banner size, at the bottom of the screen.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId) = 0;
    virtual void LoadAd(const std::shared_ptr<BannerView>& banner) = 0;
    virtual void Destroy(BannerView& banner) = 0;

protected:
    bool _mainThreadEvents = false;
};

}  // namespace engine
