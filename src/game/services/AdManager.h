#pragma once
// AdManager: the game's adverts. Two rewarded adverts give the player something for watching: the
// double-coins advert (the x2 COINS buttons of the win and the lose screen) pays the battle's
// collected coins once more, flying from the screen's coin picture into the coin counter; the
// ten-warriors advert (TenWarriorsAdButton on the battle screen) spawns ten friendly warriors. Each
// reward is reported to Analytics and followed by loading the next advert of its kind. A banner at
// the bottom edge is requested while the menu shows and destroyed when a battle starts, so it never
// covers the dice bar.
//
// Per advert kind: none -> loading -> held (filled; its buttons show) or none (failed: the error is
// logged and nothing retries it until the next Init). A held advert is shown once: watched to the
// end it pays and the next one loads; closed early it stays held but can no longer be shown, and a
// request then hides the buttons and shows nothing until the next Init. Init runs at every start of
// the battle scene; each load first destroys any advert still held.
//
// The network's callbacks hold the manager through a Ref: one that arrives after the scene is gone
// does nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdNetwork.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"
#include "game/services/AdUnitIds.h"

namespace game {

class AdManager : public SingletonMono<AdManager> {
public:
    explicit AdManager(AdUnitIds ids = {})
        : _adUnitIdRewardX2Coins(std::move(ids.rewardX2Coins)),
          _adUnitIdReward10Warriors(std::move(ids.reward10Warriors)),
          _adUnitIdBanner(std::move(ids.banner)) {}

    std::shared_ptr<engine::RewardedAd> rewardedAd10Warriors;
    std::shared_ptr<engine::RewardedAd> rewardedAdX2Coins;
    std::shared_ptr<engine::BannerView> _bannerView;

    /// Readies the network and loads both rewarded adverts.
    void Init();
    /// The x2 COINS buttons' handler.
    void RequestRewardBasedVideoCoinsX2();
    /// The +10 WARRIORS button's handler.
    void RequestRewardBasedVideo10Warriors();
    void ShowRewardedAdX2Coins();
    void ShowRewardedAd10Warriors();
    void LoadRewardedAdX2Coins(const std::string& adUnitId);
    void LoadRewardedAd10Warriors(const std::string& adUnitId);

    void RequestBannerAd();
    void LoadAdBanner();
    void CreateBannerView();
    void DestroyBannerView();

    bool loadingX2Coins() const { return _loadX2Coins != 0; }
    bool loading10Warriors() const { return _load10Warriors != 0; }
    const std::string& adUnitIdRewardX2Coins() const { return _adUnitIdRewardX2Coins; }
    const std::string& adUnitIdReward10Warriors() const { return _adUnitIdReward10Warriors; }
    const std::string& adUnitIdBanner() const { return _adUnitIdBanner; }

    /// The log lines of the rewarded adverts' loads.
    static constexpr const char* kLoadingLine = "Loading the rewarded ad";
    static constexpr const char* kFailedLine = "Rewarded ad failed to load an ad with error : ";
    static constexpr const char* kLoadedLine = "Rewarded ad loaded with response : ";
    static constexpr int kTenWarriors = 10;

private:
    /// One rewarded advert kind: where it is held, its load in flight (0: none), and what it does.
    struct Kind {
        std::shared_ptr<engine::RewardedAd> AdManager::*held;
        std::uint64_t AdManager::*load;
        void (AdManager::*showButtons)();
    };
    static const Kind kX2Coins;
    static const Kind k10Warriors;

    void Load(const Kind& kind, const std::string& adUnitId);
    void Show(const Kind& kind, void (AdManager::*reward)());
    void OnX2CoinsReward();
    void On10WarriorsReward();
    void ShowX2CoinsButtons();
    void Show10WarriorsButton();
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

    MainSceneManagerCache _mainSceneManager;
    std::string _adUnitIdRewardX2Coins;
    std::string _adUnitIdReward10Warriors;
    std::string _adUnitIdBanner;
    std::uint64_t _loadX2Coins = 0;
    std::uint64_t _load10Warriors = 0;
    std::uint64_t _nextLoad = 0;
};

}  // namespace game
