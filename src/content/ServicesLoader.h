#pragma once
// ServicesLoader: the services' authored data.
//
// content/ads.json:
//   {"description": "...",
//    "adUnitIds": {"rewardX2Coins": "...", "reward10Warriors": "...", "banner": "..."},
//    "testNetwork": {"loadSeconds": 1.0, "fillRate": 1.0, "advertSeconds": 5.0}}
// Every ad unit identifier is a non-empty text; loadSeconds 0 to 60, fillRate 0 to 1, advertSeconds
// 0.5 to 120 (an advert that can be watched, and closed, at all).
//
// content/notifications.json:
//   {"description": "...", "notificationTitle": "...", "notificationTexts": ["...", ...],
//    "delayBetweenNotificationsInHours": 23.5}
// A non-empty title, non-empty texts (none is allowed: nothing is scheduled then), and a spacing
// from 0.1 to 8760 hours (a year), so that even the last reminder is due at a time a timer holds.
//
// A bad file is refused with a ContentError naming the file, the JSON path and the reason, and so
// is any member the reader does not know.
#include <filesystem>

#include "content/Json.h"
#include "engine/services/TestAdNetwork.h"
#include "game/services/AdUnitIds.h"
#include "game/services/NotificationSettings.h"

namespace content {

struct AdsContent {
    game::AdUnitIds adUnitIds;
    engine::TestAdNetworkSettings testNetwork;
};

AdsContent LoadAds(const Node& root);
/// Reads `folder`/ads.json.
AdsContent LoadAds(const std::filesystem::path& folder);

game::NotificationSettings LoadNotificationSettings(const Node& root);
/// Reads `folder`/notifications.json.
game::NotificationSettings LoadNotificationSettings(const std::filesystem::path& folder);

}  // namespace content
