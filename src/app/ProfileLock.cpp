/*
 * Guards a profile folder with a non-blocking flock on a file inside it; the returned object keeps
 * the descriptor, so the lock lasts as long as that object. A lock held elsewhere throws, while
 * any other failure gives an object with descriptor -1 and a message. The process id is written
 * only once the lock is won, and read only by a caller that lost it.
 */
#include "app/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace app {

namespace {

/// The process id the holder wrote into the lock file, or "" when there is none to read.
std::string Holder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    // Covers a failed read and an empty file alike, such as one caught between the winner's
    // truncate and its write.
    if (n <= 0) return "";
    std::string pid(text, static_cast<size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Only digits pass: "4312\n" is trimmed to "4312", while "43x" gives "".
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : "";
}

}  // namespace

std::filesystem::path ProfileLock::LockFile(const std::filesystem::path& folder) { return folder / "dicesiege.lock"; }

std::unique_ptr<ProfileLock> ProfileLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = LockFile(folder);
    auto unlocked = [&](const std::string& why) {
        return std::unique_ptr<ProfileLock>(new ProfileLock(
            -1, fmt::format("Profile lock \"{}\" could not be made ({}); another game on this profile would not be "
                            "stopped",
                            file.string(), why)));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return unlocked(ec.message());
    // No O_TRUNC here: the lock is not won yet, and truncating would wipe the holder's id.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return unlocked(std::strerror(errno));
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, because the read and the close below can overwrite errno.
        const int error = errno;
        const std::string holder = Holder(fd);
        ::close(fd);
        if (error != EWOULDBLOCK) return unlocked(std::strerror(error));
        throw ProfileInUse(fmt::format("the profile \"{}\" is in use by another game{}; close that game or choose "
                                       "another --profile",
                                       folder.string(), holder.empty() ? "" : " (process " + holder + ")"));
    }
    // The holder's id is only for the message: failing to write it changes nothing else.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the truncate, "99\n" written over "12345\n" would leave "99\n45\n", which Holder
    // rejects.
    const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) > 0;
    static_cast<void>(noted);
    return std::unique_ptr<ProfileLock>(new ProfileLock(fd, ""));
}

ProfileLock::~ProfileLock() {
    if (_fd >= 0) ::close(_fd);  // closing drops the lock
}

}  // namespace app
