/*
 * Reads the advert settings from ads.json and the reminder settings from notifications.json. For
 * each, the overload taking a folder loads the file and passes its root to the overload taking a
 * Node, which does the checking. An object's members are checked against the known names before
 * its values are read, so a misspelt name is reported as such and not as a missing value.
 */
#include "content/ServicesLoader.h"

#include <string>
#include <vector>

namespace content {

namespace {

constexpr float kMaxLoadSeconds = 60.0f;
constexpr float kMinAdvertSeconds = 0.5f;
constexpr float kMaxAdvertSeconds = 120.0f;
// The delay may run from 6 minutes (0.1 hours) to 365 days (365 x 24 = 8760 hours).
constexpr float kMinDelayHours = 0.1f;
constexpr float kMaxDelayHours = 8760.0f;

std::string NonEmptyText(const Node& node) { return node.String(false); }

}  // namespace

AdsContent LoadAds(const Node& root) {
    root.OnlyMembers({"description", "adUnitIds", "testNetwork"}, "the adverts");
    AdsContent ads;
    const Node ids = root["adUnitIds"];
    ids.OnlyMembers({"rewardX2Coins", "reward10Warriors", "banner"}, "the ad unit identifiers");
    ads.adUnitIds.rewardX2Coins = NonEmptyText(ids["rewardX2Coins"]);
    ads.adUnitIds.reward10Warriors = NonEmptyText(ids["reward10Warriors"]);
    ads.adUnitIds.banner = NonEmptyText(ids["banner"]);
    const Node network = root["testNetwork"];
    network.OnlyMembers({"loadSeconds", "fillRate", "advertSeconds"}, "the test network");
    // Loading may take no time at all, whereas the advert itself has to last at least
    // kMinAdvertSeconds.
    ads.testNetwork.loadSeconds = network["loadSeconds"].Float(0.0f, kMaxLoadSeconds);
    ads.testNetwork.fillRate = network["fillRate"].Float(0.0f, 1.0f);
    ads.testNetwork.advertSeconds = network["advertSeconds"].Float(kMinAdvertSeconds, kMaxAdvertSeconds);
    return ads;
}

AdsContent LoadAds(const std::filesystem::path& folder) { return LoadAds(Node::LoadFile(folder / "ads.json")); }

game::NotificationSettings LoadNotificationSettings(const Node& root) {
    root.OnlyMembers({"description", "notificationTitle", "notificationTexts", "delayBetweenNotificationsInHours"},
                     "the reminders");
    std::string title = NonEmptyText(root["notificationTitle"]);
    std::vector<std::string> texts;
    // The texts keep the file's order.
    for (const Node& text : root["notificationTexts"].Items()) texts.push_back(NonEmptyText(text));
    const float delay = root["delayBetweenNotificationsInHours"].Float(kMinDelayHours, kMaxDelayHours);
    // Fills NotificationSettings by position, so title, texts and delay must stay in this order.
    return {std::move(title), std::move(texts), delay};
}

game::NotificationSettings LoadNotificationSettings(const std::filesystem::path& folder) {
    return LoadNotificationSettings(Node::LoadFile(folder / "notifications.json"));
}

}  // namespace content
