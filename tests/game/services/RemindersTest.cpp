// The return reminders: one per authored text at every loss of focus, spaced by the authored
// hours (the product in single precision), in a new shuffled order each time while the authored
// list keeps its order; all cancelled when focus comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/services/MyNotificationsManager.h"

namespace {

using game::MyNotificationsManager;
using game::NotificationSettings;

// Signals focus changes to the engine and reads what its notifier holds pending afterwards. A test
// builds the manager through one helper, then leaves, returns or calls the test control, and
// compares the pending records with the expected ones. The fixture keeps a shared hold on the
// settings, so a test can still look at the authored list after the manager has shuffled its own
// copy.
const std::vector<std::string> kTexts{"one", "two", "three"};

class RemindersTest : public ::testing::Test {
protected:
    // Has to run before the first focus change: the manager gets its texts only in the frame
    // stepped here. The settings are immutable, so the texts are moved in at construction.
    MyNotificationsManager& Manager(std::vector<std::string> texts, float hours = 23.5f) {
        settings = std::make_shared<const NotificationSettings>("Dice Siege", std::move(texts), hours);
        auto& manager = e.world().CreateObject("MyNotificationsManager").AddComponent<MyNotificationsManager>(settings);
        e.Step();  // its first frame copies the texts
        return manager;
    }
    // Copies the texts in pending order, so the result stays usable after returning focus has
    // emptied the notifier.
    std::vector<std::string> PendingTexts() {
        std::vector<std::string> texts;
        for (const auto& reminder : e.notifier().pending()) texts.push_back(reminder.text);
        return texts;
    }

    engine::Engine e;
    std::shared_ptr<const NotificationSettings> settings;
};

TEST_F(RemindersTest, LeavingSchedulesEachTextOnceADelayApartAndComingBackCancelsThemAll) {
    Manager(kTexts);
    e.NotifyFocus(false);
    const auto& pending = e.notifier().pending();
    ASSERT_EQ(pending.size(), 3u);
    // The spacing times 1, 2 and 3. These values are exact in binary, so plain equality holds; the
    // last one is 70.5 * 3600 = 253800 s.
    const double hours[] = {23.5, 47, 70.5};
    for (size_t i = 0; i < pending.size(); ++i) {
        EXPECT_EQ(pending[i].delaySeconds, hours[i] * 3600) << i;
        EXPECT_EQ(pending[i].title, "Dice Siege");
        EXPECT_EQ(pending[i].largeIcon, "icon_0");
        EXPECT_EQ(pending[i].smallIcon, "");
        EXPECT_EQ(pending[i].customData, "");
    }
    // The shuffle makes the order unpredictable, so a sorted copy is compared; alphabetically
    // "three" comes before "two".
    std::vector<std::string> texts = PendingTexts();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "three", "two"}));

    e.NotifyFocus(true);
    EXPECT_TRUE(e.notifier().pending().empty());
}

TEST_F(RemindersTest, EachLossShufflesTheCopyAnewAndTheAuthoredListKeepsItsOrder) {
    MyNotificationsManager& manager = Manager(kTexts);
    std::set<std::vector<std::string>> orders;
    // Three texts have six orders. If these are equally likely, twelve equal draws in a row have a
    // chance of one in 6^11, about 363 million.
    for (int leave = 0; leave < 12; ++leave) {
        e.NotifyFocus(false);
        EXPECT_EQ(PendingTexts(), manager.notificationsTexts());
        orders.insert(PendingTexts());
        e.NotifyFocus(true);
    }
    EXPECT_GT(orders.size(), 1u);
    EXPECT_EQ(settings->NotificationTexts(), kTexts);
}

TEST_F(RemindersTest, TheDelayIsTheSinglePrecisionProductOfTheSpacing) {
    // 0.1 h is no float; the product is formed in float, then widened.
    EXPECT_EQ(MyNotificationsManager::DelaySeconds(0.1f, 2), static_cast<double>(0.1f * 3.0f) * 3600.0);
    // The index counts from zero, so index 0 already means one whole spacing, 84600 s.
    EXPECT_EQ(MyNotificationsManager::DelaySeconds(23.5f, 0), 23.5 * 3600);
}

TEST_F(RemindersTest, WithoutTextsNothingIsScheduledAndTheTestControlSendsNothing) {
    // An error is expected here; it is kept from being echoed but still recorded in the log lines
    // read below.
    e.log().echoErrors = false;
    MyNotificationsManager& manager = Manager({});
    e.NotifyFocus(false);
    manager.TriggerNotification1();
    EXPECT_TRUE(e.notifier().pending().empty());
    ASSERT_FALSE(e.log().lines().empty());
    EXPECT_EQ(e.log().lines().back().level, engine::LogLevel::Error);
}

TEST_F(RemindersTest, TheTestControlSendsTheFirstTextAtOnceWithoutIcons) {
    MyNotificationsManager& manager = Manager(kTexts);
    manager.TriggerNotification1();
    ASSERT_EQ(e.notifier().pending().size(), 1u);
    // Compares the whole record, so a delay other than 0 fails here as well.
    EXPECT_EQ(e.notifier().pending()[0], (engine::ScheduledNotification{"Dice Siege", "one", 0, "", "", ""}));
    EXPECT_EQ(e.log().lines().back().text, "TriggerNotification1");
}

}  // namespace
