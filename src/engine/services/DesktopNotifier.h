#pragma once
// DesktopNotifier: reminders handed to the desktop. Each one becomes a per-user timer of the
// service manager that shows a desktop notification when it is due,
//
//   systemd-run --user --unit=NAME --collect --on-active=SECONDSs notify-send --app-name=Dice Siege TITLE TEXT
//
// and cancelling stops every reminder timer of the game, this run's and those an earlier run left
// pending (systemctl --user stop 'dicesiege-reminder-*.timer'; the service manager matches the
// pattern, no shell is involved). The
// commands are run directly with an argument vector, never through a shell, so no reminder text
// can change what is run. Where a command is missing, or the desktop refuses the first reminder,
// the notifier says once in the log that reminders are not available here and keeps only the
// pending list.
#include <string>
#include <vector>

#include "engine/services/Notifier.h"

namespace engine {

struct DesktopNotifierSettings {
    /// The commands, by path or by a name looked up on PATH.
    std::string systemdRun = "systemd-run";
    std::string systemctl = "systemctl";
    std::string notifySend = "notify-send";
    /// Names the timers (with the process id and a count) and the notifications.
    std::string appName = "Dice Siege";
    std::string unitPrefix = "dicesiege-reminder";
};

class DesktopNotifier final : public Notifier {
public:
    explicit DesktopNotifier(DesktopNotifierSettings settings = {});

    /// Finds the commands; says once in the log when reminders are not available here.
    void Initialize() override;
    bool available() const { return _available; }

    /// The argument vectors the notifier runs (tests read them).
    std::vector<std::string> ScheduleCommand(const ScheduledNotification& notification, const std::string& unit) const;
    std::vector<std::string> CancelCommand() const;

protected:
    void Schedule(const ScheduledNotification& notification) override;
    void CancelScheduled() override;

private:
    /// Runs `argv` and waits for it; false (logged) when it cannot start or fails.
    bool Run(const std::vector<std::string>& argv) const;

    DesktopNotifierSettings _settings;
    bool _initialized = false;
    bool _available = false;
    int _count = 0;
};

/// The path of `command` (itself when it names a path), or empty when no executable is found on PATH.
std::string FindExecutable(const std::string& command);

}  // namespace engine
