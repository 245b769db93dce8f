// One game per profile: a second game on a profile in use is refused at once, and the profile is
// free again as soon as the first game is gone (however it ended).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "app/ProfileLock.h"

namespace fs = std::filesystem;

namespace {

class ProfileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("dicesiege-lock-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    app::SessionConfig Config() const {
        app::SessionConfig config;
        config.profileFolder = folder;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        return config;
    }
    fs::path folder;
};

TEST_F(ProfileLockTest, ASecondGameOnAProfileInUseIsRefusedNamingItAndTheHolder) {
    auto first = std::make_unique<app::GameSession>(Config());
    try {
        app::GameSession second(Config());
        FAIL() << "two games share one profile";
    } catch (const app::ProfileInUse& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("the profile \"" + folder.string() + "\" is in use by another game (process " +
                            std::to_string(::getpid()) + ")"),
                  std::string::npos)
            << what;
    }
    first.reset();
    EXPECT_NO_THROW(app::GameSession again(Config())) << "the profile is free once the first game is gone";
}

TEST_F(ProfileLockTest, AKilledGameLeavesItsProfileFree) {
    const pid_t pid = fork();
    if (pid == 0) {
        auto lock = app::ProfileLock::Acquire(folder);
        ::pause();  // holds the lock until killed
        _exit(0);
    }
    while (!fs::exists(app::ProfileLock::LockFile(folder)) || fs::file_size(app::ProfileLock::LockFile(folder)) == 0)
        ::usleep(1000);
    EXPECT_THROW(app::ProfileLock::Acquire(folder), app::ProfileInUse);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    auto lock = app::ProfileLock::Acquire(folder);
    EXPECT_TRUE(lock->problem().empty()) << lock->problem();
}

}  // namespace
