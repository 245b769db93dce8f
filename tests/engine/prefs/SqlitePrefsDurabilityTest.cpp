// The save data under a hard stop, a full disk and another program's lock, with real child
// processes and threads: a process killed at any moment keeps every write that had returned; a
// refused write is reported once, kept in memory and saved by the next write that gets through or
// by the last attempt at quit; a nearly full disk takes every value; a lock is waited for.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/SqlitePrefs.h"
#include "PrefsFiles.h"

using namespace engine;
using namespace prefs_test;
namespace fs = std::filesystem;

namespace {

/// The value the writer stores under its i-th key, cycling through the three types.
PrefValue ValueFor(std::int32_t i) {
    switch (i % 3) {
        case 0: return i;
        case 1: return static_cast<float>(i) + 0.25f;
        default: return "deck:" + std::to_string(i);
    }
}

std::string KeyFor(int round, std::int32_t i) { return "round" + std::to_string(round) + ".key" + std::to_string(i); }

bool ReadInt(int fd, std::int32_t& value) {
    auto* bytes = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

/// Runs `child` in a forked process and returns its wait status. The child's gtest checks count in
/// its exit code: 0 when they all passed.
template <class Body>
int RunInChild(Body child) {
    pid_t pid = fork();
    if (pid == 0) {
        child();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

/// Stands in for a full disk in a child process: writes that would make a file larger than
/// `bytes` fail instead of signalling.
void LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(SqlitePrefsDurability, AKilledWriterLosesNoWriteThatHadReturned) {
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite";
    // Each round kills a writer at another moment, on top of what earlier rounds left.
    const std::vector<std::int32_t> killAfter = {1, 40, 400};
    std::vector<std::int32_t> reported(killAfter.size(), -1);

    for (size_t round = 0; round < killAfter.size(); ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeFds[0]);
            auto prefs = SqlitePrefs::Open(file);
            for (std::int32_t i = 0; i < 10'000'000; ++i) {
                prefs->Set(KeyFor(static_cast<int>(round), i), ValueFor(i));
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(2);
            }
            _exit(3);  // never reached in time: the parent kills first
        }
        close(pipeFds[1]);
        std::int32_t i = -1;
        while (reported[round] + 1 < killAfter[round] && ReadInt(pipeFds[0], i)) reported[round] = i;
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        while (ReadInt(pipeFds[0], i)) reported[round] = i;  // reports already in the pipe
        close(pipeFds[0]);
        ASSERT_GE(reported[round] + 1, killAfter[round]);
    }

    std::vector<std::string> errors;
    auto prefs = SqlitePrefs::Open(file, [&](std::string_view line) { errors.emplace_back(line); });
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (size_t round = 0; round < killAfter.size(); ++round) {
        for (std::int32_t i = 0; i <= reported[round]; ++i) {
            auto value = prefs->Get(KeyFor(static_cast<int>(round), i));
            ASSERT_TRUE(value.has_value()) << "lost round " << round << " write " << i << " of " << reported[round];
            EXPECT_EQ(*value, ValueFor(i));
        }
    }
}

TEST(SqlitePrefsDurability, AFullDiskIsReportedOnceAndTheValueIsSavedByALaterWrite) {
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite";
    const std::string deck(1 << 20, 'w');  // far more than the disk will take

    int status = RunInChild([&] {
        std::vector<std::string> errors;
        auto prefs = SqlitePrefs::Open(file, [&](std::string_view line) { errors.emplace_back(line); });
        prefs->Set("NbOfRoll", std::int32_t{1});

        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        LimitFileSize(256 * 1024);
        prefs->Set("DeckParsed", deck);
        prefs->Set("DeckParsed", deck + "!");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("could not be written"), std::string::npos) << errors[0];
        EXPECT_TRUE(prefs->Get("DeckParsed") == PrefValue(deck + "!")) << "the refused value is not in memory";

        setrlimit(RLIMIT_FSIZE, &original);
        prefs->Set("NbOfRoll", std::int32_t{2});
        EXPECT_EQ(errors.size(), 1u);
        // The kill skips the clean close, so the reopen below reads what the commits left.
        if (!::testing::Test::HasFailure()) kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child's checks failed";

    std::vector<std::string> errors;
    auto prefs = SqlitePrefs::Open(file, [&](std::string_view line) { errors.emplace_back(line); });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(prefs->Get("DeckParsed") == PrefValue(deck + "!")) << "the refused value was not saved later";
    EXPECT_EQ(prefs->Get("NbOfRoll"), PrefValue(std::int32_t{2}));
}

TEST(SqlitePrefsDurability, ANearlyFullDiskTakesEveryCoinOfABattle) {
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite";
    constexpr std::int32_t kCoins = 300;  // each write adds a page to the write-ahead log

    int status = RunInChild([&] {
        std::vector<std::string> errors;
        auto prefs = SqlitePrefs::Open(file, [&](std::string_view line) { errors.emplace_back(line); });
        prefs->Set("DeckParsed", std::string("Warriors:Archers"));
        LimitFileSize(256 * 1024);
        for (std::int32_t coins = 1; coins <= kCoins; ++coins) prefs->Set("totalCoins", coins);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(prefs->Flush().empty());
        if (!::testing::Test::HasFailure()) kill(getpid(), SIGKILL);  // no clean close to fold the log in
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child's checks failed";

    auto prefs = SqlitePrefs::Open(file, [](std::string_view line) { ADD_FAILURE() << line; });
    EXPECT_EQ(prefs->Get("totalCoins"), PrefValue(kCoins)) << "a coin the counter showed did not reach the disk";
    EXPECT_EQ(prefs->Get("DeckParsed"), PrefValue(std::string("Warriors:Archers")));
}

TEST(SqlitePrefsDurability, AnotherProgramsLockIsWaitedForAtQuitAndWhatItHeldUpIsSaved) {
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite";
    std::vector<std::string> errors;
    auto prefs = SqlitePrefs::Open(file, [&](std::string_view line) { errors.emplace_back(line); });
    prefs->Set("totalCoins", std::int32_t{1});

    // Another program takes the write lock and keeps it until told, then a moment longer.
    std::promise<void> locked, release;
    std::thread holder([&, released = release.get_future()] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('other', 1);", nullptr, nullptr, nullptr);
        locked.set_value();
        released.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    locked.get_future().wait();
    prefs->Set("totalCoins", std::int32_t{2});
    prefs->Set("totalCoins", std::int32_t{3});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("database is locked"), std::string::npos) << errors[0];
    EXPECT_EQ(prefs->Get("totalCoins"), PrefValue(std::int32_t{3})) << "the game still reads what it wrote";

    release.set_value();
    EXPECT_TRUE(prefs->Flush().empty()) << "the last attempt waits for the lock to go";
    holder.join();
    prefs.reset();
    prefs = SqlitePrefs::Open(file);
    EXPECT_EQ(prefs->Get("totalCoins"), PrefValue(std::int32_t{3}));
    EXPECT_EQ(prefs->Get("other"), PrefValue(std::int32_t{1}));
}

TEST(SqlitePrefsDurability, FlushNamesWhatItCouldNotSave) {
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite";
    int status = RunInChild([&] {
        auto prefs = SqlitePrefs::Open(file, [](std::string_view) {});
        prefs->Set("NbOfRoll", std::int32_t{1});
        LimitFileSize(64 * 1024);
        prefs->Set("DeckParsed", std::string(1 << 20, 'w'));  // never fits
        prefs->Set("NbOfRoll", std::int32_t{2});
        EXPECT_EQ(prefs->Flush(), std::vector<std::string>{"DeckParsed"});
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed";
}

}  // namespace
