/*
 * Sending stores the notification before Schedule runs, and cancelling empties the list before
 * CancelScheduled runs.
 */
#include "engine/services/Notifier.h"

namespace engine {

void Notifier::SendNotification(const ScheduledNotification& notification) {
    _pending.push_back(notification);
    Schedule(notification);
}

void Notifier::CancelAllNotifications() {
    _pending.clear();
    CancelScheduled();
}

}  // namespace engine
