/*
 * Hands reminders to the desktop by running its commands as child processes. Schedule and
 * CancelScheduled both call Initialize first, which resolves the command names to paths once and
 * decides whether reminders are available. Each then builds an argument vector and passes it to
 * Run, which blocks until the command exits. A failed Schedule turns the notifier off for the rest
 * of the run, so later calls return at once.
 */
#include "engine/services/DesktopNotifier.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

std::string FindExecutable(const std::string& command) {
    if (command.empty()) return "";
    // A name with a slash is a path already and skips the search.
    if (command.find('/') != std::string::npos) return ::access(command.c_str(), X_OK) == 0 ? command : "";
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + command;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

DesktopNotifier::DesktopNotifier(DesktopNotifierSettings settings) : _settings(std::move(settings)) {}

void DesktopNotifier::Initialize() {
    if (_initialized) return;
    _initialized = true;
    std::string missing;
    // Each name is overwritten with the path found, since Run does no PATH search of its own. The
    // loop goes on after a miss so that the log names all the missing commands.
    for (std::string* command : {&_settings.systemdRun, &_settings.systemctl, &_settings.notifySend}) {
        const std::string found = FindExecutable(*command);
        if (found.empty())
            missing += (missing.empty() ? "" : ", ") + *command;
        else
            *command = found;
    }
    _available = missing.empty();
    if (!_available)
        Log::Info(fmt::format("Reminders are not available here: {} not found; they are kept in the game only",
                              missing));
}

std::vector<std::string> DesktopNotifier::ScheduleCommand(const ScheduledNotification& notification,
                                                          const std::string& unit) const {
    // Whole seconds, at least one: the service manager counts the delay from now.
    const long long seconds = std::max(1LL, std::llround(notification.delaySeconds));
    // The arguments before notifySend configure the timer; the rest is the command it runs when
    // due. A delay of 90.5 gives --on-active=91s, and 0.2 rounds to 0 and is raised to 1s.
    std::vector<std::string> argv{_settings.systemdRun, "--user", "--quiet", "--collect",
                                  "--unit=" + unit,      fmt::format("--on-active={}s", seconds),
                                  "--timer-property=AccuracySec=1s",
                                  _settings.notifySend,  "--app-name=" + _settings.appName};
    if (!notification.largeIcon.empty()) argv.push_back("--icon=" + notification.largeIcon);
    // "--" ends the options, so a title or a text starting with "-" is shown, not read as an option.
    argv.insert(argv.end(), {"--", notification.title, notification.text});
    return argv;
}

std::vector<std::string> DesktopNotifier::CancelCommand() const {
    return {_settings.systemctl, "--user", "--quiet", "stop", _settings.unitPrefix + "-*.timer"};
}

void DesktopNotifier::Schedule(const ScheduledNotification& notification) {
    Initialize();
    if (!_available) return;
    // The process id and the count keep names apart: the third reminder of process 4021 gets a
    // unit ending in -4021-3. The shared prefix is what CancelCommand's pattern matches.
    const std::string unit = fmt::format("{}-{}-{}", _settings.unitPrefix, ::getpid(), ++_count);
    if (Run(ScheduleCommand(notification, unit))) return;
    // The commands are there but the desktop refuses them (no per-user service manager, as in a
    // container): said once, and the rest of the run keeps its reminders in the game only.
    _available = false;
    Log::Info("Reminders are not available here: the desktop did not take the reminder; they are kept in the game "
              "only");
}

void DesktopNotifier::CancelScheduled() {
    Initialize();
    if (!_available) return;
    // The result is ignored: a failed cancel is logged by Run but, unlike a failed Schedule,
    // leaves reminders on.
    Run(CancelCommand());
}

bool DesktopNotifier::Run(const std::vector<std::string>& argv) const {
    std::vector<char*> args;
    // These pointers borrow the strings in argv, which outlive the call; posix_spawn needs the
    // null entry to find the end.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The command's own output would only clutter the game's; its failure is reported below.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so the message uses that and not errno.
    const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error(fmt::format("Reminders: cannot run {}: {}", argv[0], std::strerror(error)));
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the command still runs, so EINTR waits again.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    // The exit status has a meaning only after a normal exit; a command killed by a signal is
    // reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error(fmt::format("Reminders: {} failed (exit status {})", argv[0],
                               WIFEXITED(status) ? WEXITSTATUS(status) : -1));
        return false;
    }
    return true;
}

}  // namespace engine
