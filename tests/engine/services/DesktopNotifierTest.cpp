// The desktop's reminders, against stand-ins of the system commands that record their arguments:
// each reminder becomes one per-user timer with its delay, title and text passed as they are (no
// shell reads them); cancelling stops every reminder timer of the game; missing commands are said once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/DesktopNotifier.h"
#include "support/TempFiles.h"

namespace {

using engine::DesktopNotifier;
using engine::ScheduledNotification;

/// A stand-in command: writes each of its arguments on a line of `record`, then "--end--".
std::string StandIn(const std::filesystem::path& folder, const std::string& name, const std::filesystem::path& record) {
    const auto script = folder / name;
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string()
                          << "'; done\necho --end-- >> '" << record.string() << "'\n";
    ::chmod(script.c_str(), 0755);
    return script.string();
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DesktopNotifierTest : public ::testing::Test {
protected:
    DesktopNotifierTest() {
        e.log().echoInfo = false;
        settings.systemdRun = StandIn(folder.path, "systemd-run", record);
        settings.systemctl = StandIn(folder.path, "systemctl", record);
        settings.notifySend = StandIn(folder.path, "notify-send", folder.path / "never");
    }
    engine::Engine e;
    testing_support::TempFolder folder;
    std::filesystem::path record = folder.path / "record.txt";
    engine::DesktopNotifierSettings settings;
};

TEST_F(DesktopNotifierTest, EachReminderIsATimerWhoseTextsReachTheCommandAsTheyAre) {
    DesktopNotifier notifier(settings);
    notifier.Initialize();
    ASSERT_TRUE(notifier.available());
    // Quotes, a command substitution and a leading dash are text, never commands or options.
    notifier.SendNotification({"Dice Siege", "$(touch pwned) 'it's' `x`; rm -rf ~", 23.5 * 3600, "", "icon_0", ""});
    notifier.SendNotification({"-t", "back!", 47 * 3600, "", "", ""});
    const auto lines = Lines(record);
    const std::string unit = lines.at(3).substr(std::string("--unit=").size());
    const std::string second = unit.substr(0, unit.rfind('-')) + "-2";
    const std::string hostile = "$(touch pwned) 'it's' `x`; rm -rf ~";
    std::vector<std::string> expected{"--user", "--quiet", "--collect", "--unit=" + unit, "--on-active=84600s",
                                      "--timer-property=AccuracySec=1s", settings.notifySend, "--app-name=Dice Siege",
                                      "--icon=icon_0", "--", "Dice Siege", hostile, "--end--"};
    for (const char* arg : {"--user", "--quiet", "--collect"}) expected.push_back(arg);
    for (const std::string& arg : {"--unit=" + second, std::string("--on-active=169200s"),
                                   std::string("--timer-property=AccuracySec=1s"), settings.notifySend,
                                   std::string("--app-name=Dice Siege"), std::string("--"), std::string("-t"),
                                   std::string("back!"), std::string("--end--")})
        expected.push_back(arg);
    EXPECT_EQ(lines, expected) << "the timers are named " << unit;
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(notifier.pending().size(), 2u);

    std::filesystem::remove(record);
    notifier.CancelAllNotifications();
    // Those of an earlier run too: the pattern matches every reminder timer of the game.
    EXPECT_EQ(unit.rfind("dicesiege-reminder-", 0), 0u);
    const std::vector<std::string> stop{"--user", "--quiet", "stop", "dicesiege-reminder-*.timer", "--end--"};
    EXPECT_EQ(Lines(record), stop);
    EXPECT_TRUE(notifier.pending().empty());
}

TEST_F(DesktopNotifierTest, WithoutTheCommandsItSaysOnceThatRemindersAreNotAvailableAndKeepsThePendingList) {
    settings.notifySend = (folder.path / "no-such-command").string();
    DesktopNotifier notifier(settings);
    notifier.Initialize();
    notifier.SendNotification({"Dice Siege", "come back", 3600, "", "", ""});
    notifier.CancelAllNotifications();
    notifier.SendNotification({"Dice Siege", "come back", 3600, "", "", ""});
    EXPECT_FALSE(notifier.available());
    EXPECT_FALSE(std::filesystem::exists(record));
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_NE(e.log().lines()[0].text.find("Reminders are not available here"), std::string::npos);
    EXPECT_EQ(notifier.pending().size(), 1u);
}

TEST_F(DesktopNotifierTest, ADesktopThatRefusesTheFirstReminderIsTriedNoMoreAndSaidOnce) {
    settings.systemdRun = "/bin/false";
    e.log().echoErrors = false;
    DesktopNotifier notifier(settings);
    for (int i = 0; i < 3; ++i) notifier.SendNotification({"Dice Siege", "come back", 3600, "", "", ""});
    notifier.CancelAllNotifications();
    EXPECT_FALSE(notifier.available());
    EXPECT_FALSE(std::filesystem::exists(record));  // nothing to stop was ever asked for
    ASSERT_EQ(e.log().lines().size(), 2u);
    EXPECT_NE(e.log().lines()[0].text.find("failed"), std::string::npos);
    EXPECT_NE(e.log().lines()[1].text.find("Reminders are not available here"), std::string::npos);
}

}  // namespace
