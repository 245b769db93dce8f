// The services' content: the shipped adverts and reminders load (the game's own title, four or more
// texts), and a bad value is refused with the file, the JSON path and the reason.
#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "content/ServicesLoader.h"

namespace {

using content::ContentError;
using content::Node;

// Everything is loaded through LoadGameContent, as the game loads it, and not through the single
// loaders used further down. ads and notifications can each be empty, so an ASSERT_TRUE stands
// before the first -> on either: it leaves the test, where an EXPECT_TRUE would go on to
// dereference nothing.
TEST(ServicesContentTest, TheShippedAdvertsAndRemindersLoad) {
    const content::GameContent content = content::LoadGameContent(DICESIEGE_CONTENT_DIR);
    ASSERT_TRUE(content.ads);
    EXPECT_FALSE(content.ads->adUnitIds.banner.empty());
    // Plain equality is enough here, and for 23.5 below, because a float holds both numbers
    // exactly.
    EXPECT_EQ(content.ads->testNetwork.fillRate, 1.0f);
    ASSERT_TRUE(content.notifications);
    EXPECT_EQ(content.notifications->NotificationTitle(), "Dice Siege");
    EXPECT_GE(content.notifications->NotificationTexts().size(), 4u);
    EXPECT_EQ(content.notifications->DelayBetweenNotificationsInHours(), 23.5f);
}

// Pastes two ready JSON objects into the text of an adverts file, with no escaping or checking. A
// row can so spoil one half and pass kIds or kNetwork, which are valid, for the other.
std::string Ads(const std::string& ids, const std::string& network) {
    return R"({"adUnitIds": )" + ids + R"(, "testNetwork": )" + network + "}";
}
const std::string kIds = R"({"rewardX2Coins": "a", "reward10Warriors": "b", "banner": "c"})";
const std::string kNetwork = R"({"loadSeconds": 1, "fillRate": 0.5, "advertSeconds": 5})";

// Each row holds one fault, so the reported path can only come from that fault. The empty
// notificationTexts beside the empty title is no second one, since RemindersMayHaveNoTexts accepts
// it.
TEST(ServicesContentTest, BadAdvertsAndRemindersAreRefusedWhereTheyAreWritten) {
    struct Case {
        const char* file;
        std::string text;
        std::string path;
    };
    // A bad value is reported at its own path, and so is a member that does not belong, such as
    // fill. A missing member has no place of its own, so the lack of banner is reported at the
    // object, /adUnitIds. List items count from 0: the second text is /notificationTexts/1.
    const Case cases[] = {
        {"ads.json", Ads(R"({"rewardX2Coins": "", "reward10Warriors": "b", "banner": "c"})", kNetwork),
         "/adUnitIds/rewardX2Coins"},
        {"ads.json", Ads(R"({"rewardX2Coins": "a", "reward10Warriors": "b"})", kNetwork), "/adUnitIds"},
        {"ads.json", Ads(kIds, R"({"loadSeconds": 1, "fillRate": 1.5, "advertSeconds": 5})"), "/testNetwork/fillRate"},
        {"ads.json", Ads(kIds, R"({"loadSeconds": -1, "fillRate": 1, "advertSeconds": 5})"), "/testNetwork/loadSeconds"},
        {"ads.json", Ads(kIds, R"({"loadSeconds": 1, "fillRate": 1, "advertSeconds": 0})"),
         "/testNetwork/advertSeconds"},
        {"ads.json", Ads(kIds, R"({"loadSeconds": 1, "fillRate": 1, "advertSeconds": 5, "fill": 1})"), "/testNetwork/fill"},
        {"notifications.json",
         R"({"notificationTitle": "", "notificationTexts": [], "delayBetweenNotificationsInHours": 23.5})",
         "/notificationTitle"},
        {"notifications.json",
         R"({"notificationTitle": "T", "notificationTexts": ["a", ""], "delayBetweenNotificationsInHours": 23.5})",
         "/notificationTexts/1"},
        {"notifications.json",
         R"({"notificationTitle": "T", "notificationTexts": ["a"], "delayBetweenNotificationsInHours": 0})",
         "/delayBetweenNotificationsInHours"},
        {"notifications.json", R"({"notificationTitle": "T", "notificationTexts": "a",
                                   "delayBetweenNotificationsInHours": 1})",
         "/notificationTexts"},
    };
    for (const Case& c : cases) {
        try {
            const Node root = Node::Parse(c.text, c.file);
            // The conversion to std::string makes this compare characters; two const char* would
            // compare addresses.
            if (std::string(c.file) == "ads.json")
                content::LoadAds(root);
            else
                content::LoadNotificationSettings(root);
            // Reached only when the loader did not throw. ADD_FAILURE, unlike FAIL, does not
            // return, so the rows after this one still run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.path(), c.path) << c.text << ": " << e.what();
        }
    }
}

// An empty list is allowed, while an empty text inside a list is refused in the table above.
TEST(ServicesContentTest, RemindersMayHaveNoTexts) {
    const auto settings = content::LoadNotificationSettings(Node::Parse(
        R"({"notificationTitle": "T", "notificationTexts": [], "delayBetweenNotificationsInHours": 2})", "n.json"));
    EXPECT_TRUE(settings.NotificationTexts().empty());
    EXPECT_EQ(settings.DelayBetweenNotificationsInHours(), 2.0f);
}

}  // namespace
