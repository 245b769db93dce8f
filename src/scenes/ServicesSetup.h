#pragma once
// The battle scene's services: the adverts (AdManager, with the ad units of content/ads.json, bound
// to the screens' advert buttons), the return reminders (MyNotificationsManager, with the settings
// of content/notifications.json) and what the local test advert network shows, as the "adverts"
// canvas of content/screens.json lays it out (the banner strip BannerAd; the test advert
// TestAdvert with its countdown AdCountdown and its close control adCloseButton). The analytics
// relay lives for the whole run: the start scene makes it, and a battle scene loaded on its own.
#include "content/ScreensLoader.h"
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the services to the battle scene being built; the screens (`parts.ui`) are built already.
void AddServices(engine::Scene& scene, const SceneAssets& assets, const BattleParts& parts);

/// The analytics relay, unless one survives from an earlier scene.
void AddAnalytics(engine::Scene& scene);

/// Throws a ContentError naming screens.json unless the adverts canvas holds what AddServices binds.
void CheckAdverts(const content::ScreensContent& screens);

}  // namespace scenes
