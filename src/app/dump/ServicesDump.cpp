// Dump sections of the services: the adverts (per rewarded advert kind whether one is held, loading
// or shown; the banner's state; what the test network shows), the analytics events sent in this
// run, in order, with their exact texts, and the reminders pending.
#include "app/StateDump.h"
#include "engine/services/TestAdNetwork.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/services/MyNotificationsManager.h"

namespace app {

namespace {

// The three flags are independent: with no advert, "held" and "shown" are false while "loading"
// may still be true. The null test before the used flag is what lets an empty pointer in.
Json AdvertJson(const std::shared_ptr<engine::RewardedAd>& ad, bool loading) {
    return {{"held", ad != nullptr}, {"loading", loading}, {"shown", ad && ad->used}};
}

// Returns string literals, so the pointer stays valid after the banner is gone.
const char* BannerState(const std::shared_ptr<engine::BannerView>& banner) {
    if (!banner) return "none";
    return banner->loaded ? "loaded" : "created";
}

// A design event gives its name alone, while a progression event also carries a status.
Json EventJson(const engine::AnalyticsEvent& event) {
    if (event.kind == engine::AnalyticsEvent::Kind::Design) return {{"design", event.name}};
    Json json = {{"progression", event.name}, {"status", engine::ToString(event.status)}};
    // The score is an optional: a score of 0 is written, and a missing one leaves the key out.
    if (event.score) json["score"] = *event.score;
    return json;
}

}  // namespace

void AddServicesSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* ads = game::AdManager::TryInstance();
        if (!ads) return;
        Json section = {{"rewardedAdX2Coins", AdvertJson(ads->rewardedAdX2Coins, ads->loadingX2Coins())},
                        {"rewardedAd10Warriors", AdvertJson(ads->rewardedAd10Warriors, ads->loading10Warriors())},
                        {"banner", BannerState(ads->_bannerView)}};
        // With another advert service the cast gives null and the subsection is left out, while
        // the rest of the section is still written.
        if (auto* network = dynamic_cast<engine::TestAdNetwork*>(&engine::Engine::Current().ads()))
            section["testNetwork"] = {{"fillRate", Readable(network->settings().fillRate)},
                                      {"advertShowing", network->advertShowing()},
                                      {"advertSecondsLeft", Readable(network->advertSecondsLeft())}};
        dump["AdManager"] = section;
    });
    sections.push_back([](Json& dump) {
        // The instance serves only as a gate; the events themselves come from the engine's
        // analytics service, in the order it returns them.
        if (!game::Analytics::TryInstance()) return;
        Json events = Json::array();
        for (const engine::AnalyticsEvent& event : engine::Engine::Current().analytics().sent())
            events.push_back(EventJson(event));
        dump["Analytics"] = {{"events", events}};
    });
    sections.push_back([](Json& dump) {
        // Presence is found by searching the world, so this section needs a current engine. An
        // empty "pending" list therefore means that a manager exists but no reminder waits.
        if (engine::Engine::Current().world().FindAll<game::MyNotificationsManager>().empty()) return;
        Json pending = Json::array();
        for (const engine::ScheduledNotification& reminder : engine::Engine::Current().notifier().pending())
            pending.push_back({{"title", reminder.title},
                               {"text", reminder.text},
                               {"delayHours", reminder.delaySeconds / 3600.0}});
        // The delays were divided by 3600.0 to keep fractions of an hour: 5400 seconds dump as
        // 1.5.
        dump["MyNotificationsManager"] = {{"pending", pending}};
    });
}

}  // namespace app
