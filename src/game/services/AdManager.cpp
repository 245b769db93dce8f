/*
 * Loads, shows and pays out two kinds of rewarded advert along one shared path, and keeps one
 * banner apart from them. A Kind record names its fields and button routine by member pointers, so
 * Load and Show are written once for both. A successful load stores the advert and shows its
 * buttons; a press hides them and shows the advert; the reward handler pays and loads the next
 * one, which closes the circle. Init starts that circle for both kinds.
 */
#include "game/services/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/UIManager.h"
#include "game/services/Analytics.h"
#include "game/units/UnitsManager.h"

namespace game {

namespace {

engine::AdNetwork& Network() { return engine::Engine::Current().ads(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

// The records are static, so the reference to one that Load's callback captures stays valid
// however late the answer comes.
const AdManager::Kind AdManager::kX2Coins{&AdManager::rewardedAdX2Coins, &AdManager::_loadX2Coins,
                                          &AdManager::ShowX2CoinsButtons};
const AdManager::Kind AdManager::k10Warriors{&AdManager::rewardedAd10Warriors, &AdManager::_load10Warriors,
                                             &AdManager::Show10WarriorsButton};

void AdManager::Init() {
    // Asked for before the network starts, because the load callbacks switch buttons on and the
    // reward callbacks start routines and spawn units, which belongs on the main thread.
    Network().SetRaiseAdEventsOnMainThread(true);
    Network().Initialize([self = engine::Ref<AdManager>(this)] {
        if (!self) return;
        engine::Log::Info("Ads SDK initialized.");
        self->LoadRewardedAd10Warriors(self->_adUnitIdReward10Warriors);
        self->LoadRewardedAdX2Coins(self->_adUnitIdRewardX2Coins);
    });
}

// --- loading -------------------------------------------------------------------------------------

void AdManager::LoadRewardedAdX2Coins(const std::string& adUnitId) { Load(kX2Coins, adUnitId); }
void AdManager::LoadRewardedAd10Warriors(const std::string& adUnitId) { Load(k10Warriors, adUnitId); }

void AdManager::Load(const Kind& kind, const std::string& adUnitId) {
    // The slot is emptied before the new request, so until the answer arrives a button request for
    // this kind returns at once.
    if (auto& held = this->*kind.held) {
        Network().Destroy(*held);
        held.reset();
    }
    engine::Log::Info(kLoadingLine);
    // Only the latest load of a kind is answered: an earlier one still in flight is forgotten.
    const std::uint64_t load = ++_nextLoad;
    // Stored before the request goes out, so even an immediate answer finds its number. Both kinds
    // count on one counter from 1, which keeps 0 free for "no load". Example: Init's first loads
    // take 1 and 2; loading the second kind again takes 3, and a late answer to 2 is dropped.
    this->*kind.load = load;
    Network().LoadRewardedAd(adUnitId, [self = engine::Ref<AdManager>(this), &kind, load](
                                           std::shared_ptr<engine::RewardedAd> ad, std::optional<std::string> error) {
        if (!self || self.get()->*kind.load != load) return;
        AdManager& manager = *self;
        // Cleared first, so a repeated answer to the same load no longer passes the check above.
        manager.*kind.load = 0;
        if (!ad || error) {
            engine::Log::Error(std::string(kFailedLine) + error.value_or(""));
            (manager.*kind.held).reset();
            return;
        }
        engine::Log::Info(std::string(kLoadedLine) + ad->responseInfo);
        // Held before the buttons appear, since a press on them does nothing while the slot is
        // empty.
        manager.*kind.held = std::move(ad);
        (manager.*kind.showButtons)();
    });
}

void AdManager::ShowX2CoinsButtons() {
    if (MainSceneManager* root = mainSceneManager(); root && root->_uiManager) {
        SetShown(root->_uiManager->collectX2CoinsButtonWinScreen, true);
        SetShown(root->_uiManager->collectX2CoinsButtonLoseScreen, true);
    }
}

void AdManager::Show10WarriorsButton() {
    if (MainSceneManager* root = mainSceneManager(); root && root->_uiManager)
        SetShown(root->_uiManager->TenWarriorsAdButton, true);
}

// --- showing -------------------------------------------------------------------------------------

void AdManager::RequestRewardBasedVideoCoinsX2() {
    if (!rewardedAdX2Coins) return;
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    if (MainSceneManager* root = mainSceneManager(); root && root->_uiManager) {
        // Hidden before the advert shows, so a second press can't ask for it again; the next
        // successful load brings both buttons back.
        SetShown(root->_uiManager->collectX2CoinsButtonLoseScreen, false);
        SetShown(root->_uiManager->collectX2CoinsButtonWinScreen, false);
    }
    ShowRewardedAdX2Coins();
}

void AdManager::RequestRewardBasedVideo10Warriors() {
    if (!rewardedAd10Warriors) return;
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    if (MainSceneManager* root = mainSceneManager(); root && root->_uiManager)
        SetShown(root->_uiManager->TenWarriorsAdButton, false);
    ShowRewardedAd10Warriors();
}

void AdManager::ShowRewardedAdX2Coins() { Show(kX2Coins, &AdManager::OnX2CoinsReward); }
void AdManager::ShowRewardedAd10Warriors() { Show(k10Warriors, &AdManager::On10WarriorsReward); }

void AdManager::Show(const Kind& kind, void (AdManager::*reward)()) {
    const auto& held = this->*kind.held;
    if (!held || !Network().CanShowAd(*held)) return;
    Network().Show(*held, [self = engine::Ref<AdManager>(this), reward] {
        if (self) (self.get()->*reward)();
    });
}

void AdManager::OnX2CoinsReward() {
    Analytics::AdButtonDoubleCoins.Raise();
    MainSceneManager* root = mainSceneManager();
    UIManager* ui = root ? root->_uiManager.get() : nullptr;
    engine::RectTransform* start = nullptr;
    if (ui && IsShown(ui->SuccesUI))
        start = ui->coinImageWinScreen.get();
    else if (ui && IsShown(ui->GameOverUI))
        start = ui->coinImageLoseScreen.get();
    // A start picture can only come from the UI manager found through root, so root is not null
    // here.
    if (start)
        if (CurrencyDisplay* display = CurrencyDisplay::Instance())
            StartRoutine(display->InstantiateAndMoveImageCoin(root->coinsCollectedInGame, *start));
    LoadRewardedAdX2Coins(_adUnitIdRewardX2Coins);
}

void AdManager::On10WarriorsReward() {
    Analytics::AdButtonReward10Warriors.Raise();
    if (UnitsManager* units = UnitsManager::Instance()) units->SpawnUnits(units->warriorTemplate, true, kTenWarriors);
    LoadRewardedAd10Warriors(_adUnitIdReward10Warriors);
}

// --- the banner ------------------------------------------------------------------------------------

void AdManager::RequestBannerAd() { LoadAdBanner(); }

void AdManager::LoadAdBanner() {
    if (!_bannerView) CreateBannerView();
    engine::Log::Info("Loading banner ad.");
    Network().LoadAd(_bannerView);
}

void AdManager::CreateBannerView() {
    engine::Log::Info("Creating banner view");
    // LoadAdBanner comes here only without a view; a direct call may find one, which is destroyed
    // before its pointer is overwritten.
    if (_bannerView) DestroyBannerView();
    _bannerView = Network().CreateBannerView(_adUnitIdBanner);
}

void AdManager::DestroyBannerView() {
    if (!_bannerView) return;
    engine::Log::Info("Destroying banner view.");
    Network().Destroy(*_bannerView);
    // With the pointer empty a second call returns at the guard, and the next LoadAdBanner builds
    // a new view.
    _bannerView.reset();
}

}  // namespace game
