/*
 * Turns a loss of focus into a series of scheduled reminders and a gain of focus into none. The
 * first frame copies the authored texts and starts the notifier; each leave reshuffles that copy
 * and schedules all of it.
 */
#include "game/services/MyNotificationsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/util/Collections.h"

namespace game {

namespace {
engine::Notifier& Notifications() { return engine::Engine::Current().notifier(); }
}  // namespace

void MyNotificationsManager::OnStart() {
    if (notificationSettings) _notificationsTexts = notificationSettings->NotificationTexts();
    Notifications().Initialize();
}

void MyNotificationsManager::OnFocus(bool hasFocus) {
    if (hasFocus)
        Notifications().CancelAllNotifications();
    else
        ScheduleReminders();
}

double MyNotificationsManager::DelaySeconds(float delayHours, int index) {
    const float hours = delayHours * static_cast<float>(index + 1);
    // With a spacing of 23.5 hours, index 0 gives 84600 seconds and index 1 gives 47 hours, 169200
    // seconds.
    return static_cast<double>(hours) * 3600.0;
}

void MyNotificationsManager::ScheduleReminders() {
    if (!notificationSettings) return;
    Collections::Shuffle(_notificationsTexts);
    // Before OnStart has filled the copy it is empty, so an early loss of focus schedules nothing.
    for (size_t i = 0; i < _notificationsTexts.size(); ++i) {
        engine::ScheduledNotification reminder;
        reminder.title = notificationSettings->NotificationTitle();
        reminder.text = _notificationsTexts[i];
        reminder.delaySeconds =
            DelaySeconds(notificationSettings->DelayBetweenNotificationsInHours(), static_cast<int>(i));
        reminder.largeIcon = kLargeIcon;
        Notifications().SendNotification(reminder);
    }
}

void MyNotificationsManager::TriggerNotification1() {
    engine::Log::Info("TriggerNotification1");
    // The empty test protects front() below, which is undefined on an empty vector.
    if (!notificationSettings || _notificationsTexts.empty()) {
        engine::Log::Error("TriggerNotification1: there is no reminder text to send");
        return;
    }
    engine::ScheduledNotification reminder;
    reminder.title = notificationSettings->NotificationTitle();
    // The first text of the latest shuffle, or of the authored order if focus was not lost yet.
    reminder.text = _notificationsTexts.front();
    Notifications().SendNotification(reminder);
}

}  // namespace game
