#pragma once
// NotificationSettings: the authored return reminders: the title of every reminder, one text per
// reminder, and the hours between reminders. Read-only once made.
#include <string>
#include <utility>
#include <vector>

namespace game {

class NotificationSettings {
public:
    NotificationSettings() = default;
    NotificationSettings(std::string title, std::vector<std::string> texts, float delayHours)
        : notificationTitle(std::move(title)),
          notificationTexts(std::move(texts)),
          delayBetweenNotificationsInHours(delayHours) {}

    const std::string& NotificationTitle() const { return notificationTitle; }
    const std::vector<std::string>& NotificationTexts() const { return notificationTexts; }
    float DelayBetweenNotificationsInHours() const { return delayBetweenNotificationsInHours; }

private:
    std::string notificationTitle = "Project name";
    std::vector<std::string> notificationTexts;
    float delayBetweenNotificationsInHours = 23.5f;
};

}  // namespace game
