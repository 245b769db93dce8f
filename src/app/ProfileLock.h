#pragma once
// ProfileLock: one game at a time on a profile. Two games writing one save data would each keep
// their own balance in memory and write it over the other's, so one battle's coins would be lost.
// The lock is an advisory lock on "dicesiege.lock" in the profile folder, held for the whole run;
// the system drops it with the process, so a killed game never leaves its profile locked. The file
// holds the process id of the game that has the lock, for the message another game shows.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace app {

/// Another game has the profile.
class ProfileInUse : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ProfileLock {
public:
    /// Takes the lock of `folder` (creating the folder when missing). Throws ProfileInUse when
    /// another game holds it. When the lock file cannot be made at all (a read-only folder), the
    /// run goes on unlocked and `problem()` says why.
    static std::unique_ptr<ProfileLock> Acquire(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// Empty while the lock is held.
    const std::string& problem() const { return _problem; }
    /// The lock file inside a profile folder.
    static std::filesystem::path LockFile(const std::filesystem::path& folder);

private:
    explicit ProfileLock(int fd, std::string problem) : _fd(fd), _problem(std::move(problem)) {}
    int _fd;
    std::string _problem;
};

}  // namespace app
