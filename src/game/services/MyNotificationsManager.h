#pragma once
// MyNotificationsManager: the return reminders. When the player leaves the app (focus lost) it
// schedules one reminder per authored text, in an order shuffled anew at every leave, the first
// after the authored spacing and each next one a spacing later; when the player comes back (focus
// gained) every pending reminder is cancelled. So at most one series is pending, and it always
// starts from the moment the player last left. The authored list is never reordered: the manager
// shuffles its own copy, made on its first frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/NotificationSettings.h"

namespace game {

class MyNotificationsManager : public engine::Component {
public:
    /// The large icon of every scheduled reminder.
    static constexpr const char* kLargeIcon = "icon_0";

    explicit MyNotificationsManager(std::shared_ptr<const NotificationSettings> settings = nullptr)
        : notificationSettings(std::move(settings)) {}

    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    /// Sends the first text at once; a control's handler. Without texts it sends nothing (logged).
    void TriggerNotification1();

    /// The copy in its current (shuffled) order.
    const std::vector<std::string>& notificationsTexts() const { return _notificationsTexts; }

    /// The delay of reminder `index` (from 0), in seconds: spacing x (index + 1) hours, the product
    /// formed in single precision.
    static double DelaySeconds(float delayHours, int index);

private:
    void ScheduleReminders();

    std::shared_ptr<const NotificationSettings> notificationSettings;
    std::vector<std::string> _notificationsTexts;
};

}  // namespace game
