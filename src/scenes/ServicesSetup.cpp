/*
 * Puts the services into a battle scene whose screens are already built, each one only when the
 * content has data for it. Clicks on the advert buttons go straight to an AdManager handler, and
 * the close control goes to the overlay; both go through a Ref that is tested at click time. The
 * check at the end demands the same named controls that the overlay binds.
 */
#include "scenes/ServicesSetup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/UIManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/services/MyNotificationsManager.h"
#include "game/services/TestAdvertOverlay.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// These names must match the elements of the adverts canvas. Binding and checking share the
// constants, so a rename here changes both together.
constexpr Control kBanner{"BannerAd", {}};
constexpr Control kTestAdvert{"TestAdvert", {}};
constexpr Control kCountdown{"AdCountdown", content::ElementKind::Text};
constexpr Control kCloseButton{"adCloseButton", content::ElementKind::Button};

/// Binds an advert button of the screens to one of the adverts' handlers.
void BindAdvertButton(const Ref<GameObject>& button, game::AdManager& ads, void (game::AdManager::*handler)()) {
    // Either a missing object or an object without a Button gives null here, and the advert is
    // then left without that control.
    engine::Button* control = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!control) return;
    control->onClick.Bind([manager = Ref<game::AdManager>(ads), handler] {
        if (game::AdManager* m = manager.get()) (m->*handler)();
    });
}

void AddTestAdvertOverlay(engine::Scene& scene, const content::CanvasDef& layout) {
    const Elements objects = BuildElements(AddCanvas(scene, layout), layout.elements);
    auto& overlay = scene.CreateObject("TestAdvertOverlay").AddComponent<game::TestAdvertOverlay>();
    overlay.advert = objects.Object(kTestAdvert);
    overlay.countdown = objects.Get<engine::Text>(kCountdown);
    overlay.banner = objects.Object(kBanner);
    objects.Get<engine::Button>(kCloseButton).onClick.Bind([view = Ref<game::TestAdvertOverlay>(overlay)] {
        if (view) view->OnCloseButtonClicked();
    });
}

}  // namespace

// Repeated calls are harmless: a battle scene loaded after the start scene finds the relay already
// there and adds none.
void AddAnalytics(engine::Scene& scene) {
    if (!game::Analytics::TryInstance()) scene.CreateObject("Analytics").AddComponent<game::Analytics>();
}

void AddServices(engine::Scene& scene, const SceneAssets& assets, const BattleParts& parts) {
    const content::GameContent& content = *assets.content;
    if (content.ads) {
        auto& ads = scene.CreateObject("AdManager").AddComponent<game::AdManager>(content.ads->adUnitIds);
        // Without the screens' UI the manager is still created, but no button leads to it. Both
        // end screens share the double-coins handler.
        if (game::UIManager* ui = parts.ui) {
            BindAdvertButton(ui->collectX2CoinsButtonWinScreen, ads, &game::AdManager::RequestRewardBasedVideoCoinsX2);
            BindAdvertButton(ui->collectX2CoinsButtonLoseScreen, ads, &game::AdManager::RequestRewardBasedVideoCoinsX2);
            BindAdvertButton(ui->TenWarriorsAdButton, ads, &game::AdManager::RequestRewardBasedVideo10Warriors);
        }
    }
    if (content.notifications)
        scene.CreateObject("MyNotificationsManager").AddComponent<game::MyNotificationsManager>(content.notifications);
    // Depends on the screens alone, so the overlay is built even when the content has no adverts.
    if (content.screens) AddTestAdvertOverlay(scene, content.screens->adverts);
}

void CheckAdverts(const content::ScreensContent& screens) {
    RequireControl(screens.file, screens.adverts, kBanner);
    const content::ElementDef& advert = RequireControl(screens.file, screens.adverts, kTestAdvert);
    // These two are looked for inside the test advert's element, not on the whole canvas as the
    // banner is.
    for (const Control& control : {kCountdown, kCloseButton}) RequireControl(screens.file, advert, control);
}

}  // namespace scenes
