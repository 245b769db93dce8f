#pragma once
// Notifier: the platform's local notifications. The game schedules reminders (a title, a text, a
// delay from now and icons) and cancels every pending one. Every notifier keeps the list of what is
// pending (the state dump shows it); a backend also hands each one to the system.
#include <string>
#include <vector>

namespace engine {

struct ScheduledNotification {
    std::string title;
    std::string text;
    /// From the moment it was sent.
    double delaySeconds = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;

    bool operator==(const ScheduledNotification&) const = default;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Initialize() {}
    void SendNotification(const ScheduledNotification& notification);
    void CancelAllNotifications();

    const std::vector<ScheduledNotification>& pending() const { return _pending; }

protected:
    virtual void Schedule(const ScheduledNotification& /*notification*/) {}
    virtual void CancelScheduled() {}

private:
    std::vector<ScheduledNotification> _pending;
};

/// For headless runs and tests: what is pending is only kept.
class RecordingNotifier final : public Notifier {};

}  // namespace engine
