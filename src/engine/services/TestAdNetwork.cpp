/*
 * Imitates an advert network with timers: loads and adverts end in delayed calls. Show freezes the
 * game and records a showing with its own id; the timer or CloseAdvert, whichever comes first,
 * ends it through EndAdvert. The load and show callbacks capture this object, so it must outlive
 * them.
 */
#include "engine/services/TestAdNetwork.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine {

namespace {
/// `fn` after `seconds` of unscaled time, on the main thread inside a frame.
void After(float seconds, std::function<void()> fn) {
    // Scaled time stands still during an advert, so a scaled timer could not end it.
    Engine::Current().tweens().DelayedCall(seconds, std::move(fn), true);
}
}  // namespace

void TestAdNetwork::Initialize(std::function<void()> done) { After(0.0f, std::move(done)); }

bool TestAdNetwork::Fills() const {
    if (_settings.fillRate >= 1.0f) return true;
    if (_settings.fillRate <= 0.0f) return false;
    // Only a partial fill draws, so a network that always fills leaves the run's random sequence alone.
    return Random::Range(0.0f, 1.0f) < _settings.fillRate;
}

void TestAdNetwork::LoadRewardedAd(const std::string& adUnitId, LoadDone done) {
    const std::uint64_t request = ++_nextId;
    After(_settings.loadSeconds, [this, adUnitId, request, done = std::move(done)] {
        // The fill is decided when the load ends, so a rate set during the wait counts.
        if (!Fills()) {
            done(nullptr, std::string(kNoFillError));
            return;
        }
        auto ad = std::make_shared<RewardedAd>();
        ad->adUnitId = adUnitId;
        ad->responseInfo = fmt::format("test network, ad unit \"{}\", request {}", adUnitId, request);
        done(std::move(ad), std::nullopt);
    });
}

void TestAdNetwork::Show(RewardedAd& ad, std::function<void()> onReward) {
    // A refused call drops onReward. A second advert over a showing one would save the frozen time
    // scale, 0, as the one to restore.
    if (!CanShowAd(ad) || _showing.active) return;
    ad.used = true;
    Clock& clock = Engine::Current().clock();
    _showing.active = true;
    _showing.id = ++_nextId;
    _showing.endsAt = clock.unscaledTime() + _settings.advertSeconds;
    _showing.timeScaleBefore = clock.timeScale;
    _showing.onReward = std::move(onReward);
    clock.timeScale = 0.0f;
    // Closing early leaves this timer pending. If advert 7 is closed and advert 8 shown, 7's timer
    // finds id 8 and does nothing.
    After(_settings.advertSeconds, [this, id = _showing.id] {
        if (_showing.active && _showing.id == id) EndAdvert(true);
    });
}

float TestAdNetwork::advertSecondsLeft() const {
    if (!_showing.active) return 0.0f;
    return std::max(0.0f, static_cast<float>(_showing.endsAt - Engine::Current().clock().unscaledTime()));
}

void TestAdNetwork::CloseAdvert() {
    if (_showing.active) EndAdvert(false);
}

void TestAdNetwork::EndAdvert(bool watched) {
    // The reward is moved out and the state cleared before it is called, so a reward that shows
    // another advert finds the slot free and its new state is not wiped.
    std::function<void()> reward = std::move(_showing.onReward);
    Engine::Current().clock().timeScale = _showing.timeScaleBefore;
    _showing = {};
    if (watched && reward) reward();
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBannerView(const std::string& adUnitId) {
    auto banner = std::make_shared<BannerView>();
    banner->adUnitId = adUnitId;
    // Only the newest banner is tracked, and without keeping it alive.
    _banner = banner;
    return banner;
}

void TestAdNetwork::LoadAd(const std::shared_ptr<BannerView>& banner) {
    if (!banner) return;
    // The weak pointer lets the game drop a banner while it loads; a dropped one is tested first
    // and so uses no random draw.
    After(_settings.loadSeconds, [this, weak = std::weak_ptr<BannerView>(banner)] {
        if (auto held = weak.lock(); held && Fills()) held->loaded = true;
    });
}

void TestAdNetwork::Destroy(BannerView& banner) {
    banner.loaded = false;
    if (_banner.lock().get() == &banner) _banner.reset();
}

bool TestAdNetwork::bannerShowing() const {
    auto banner = _banner.lock();
    return banner && banner->loaded;
}

void TestAdNetwork::SetFillRate(float rate) { _settings.fillRate = std::clamp(rate, 0.0f, 1.0f); }

}  // namespace engine
